#pragma once

#include "economy/rewards/BonusPopup.h"

/// Today's bonus on the daily track, with a look at the next two days.
class MOXDailyBonusLayer : public BonusPopup {
public:
    static MOXDailyBonusLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, MOXBonusData* a_ptrTrack);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXBonusData* a_ptrTrack);

    void show() override;

private:
    void fill();
    /// `a_strPrefix` begins the names of that day's elements.
    void fillPreview(const std::string& a_strPrefix, int a_iDay);

    engine::Ref<MOXBonusData> m_ptrTrack;
    int m_iDay = 0;
};
