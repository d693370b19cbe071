#pragma once

#include "data/appearance/MOXAppearanceData.h"
#include "team/avatar/FeatureType.h"
#include "team/captain/CaptainScreen.h"

class MOXEditFeatureLayer;
class ScrollLayer;

/// The editor of the captain's face, one feature to a page.
class MOXAppearancePaginationLayer : public CaptainScreen {
public:
    static MOXAppearancePaginationLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                MOXAppearanceData* a_ptrAppearance);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXAppearanceData* a_ptrAppearance);

    /// Builds the pages, which the other calls need.
    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void coloriseFeaturePanels(const std::string& a_strColor);
    void jumpToFeaturePage(FeatureType a_eFeature);

    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    void featureChosen(FeatureType a_eFeature);

    engine::Ref<MOXAppearanceData> m_ptrAppearance;
    std::vector<MOXEditFeatureLayer*> m_pages;
    ScrollLayer* m_ptrPager = nullptr;
};
