#pragma once

#include <optional>

#include "shell/ShellCallbacks.h"
#include "team/captain/CaptainScreen.h"

/// The captain's three skills, each with a way to buy its next point. It also hands out a point won on the wheel.
class MOXCaptainSkillLayer : public CaptainScreen {
public:
    static MOXCaptainSkillLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                        engine::Dictionary* a_ptrPrices);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
              engine::Dictionary* a_ptrPrices);

    void setTrackAchievementCallback(TrackAchievementCallback a_callback) {
        m_trackAchievement = std::move(a_callback);
    }
    /// The skill counts only when the wheel has paid it.
    void setupIfSpinWheelRewardCollection(bool a_bFromSpinWheel, PlayerSkillType a_eSkill);

    void show() override;
    void onOverlayLoadComplete() override;

private:
    void loadValues();
    void addWheelPoint(PlayerSkillType a_eSkill);

    TrackAchievementCallback m_trackAchievement;
    std::optional<PlayerSkillType> m_eWheelSkill;
    std::optional<int> m_iTotalLastSeen;
    int m_iMaxSkill = 0;
};
