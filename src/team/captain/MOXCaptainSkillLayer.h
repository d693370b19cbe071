#pragma once

#include "data/records/PlayerSkillType.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;

/// The captain's three skills, and what the next point of each costs.
class MOXCaptainSkillLayer : public MOXBaseLayer {
public:
    static MOXCaptainSkillLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                        engine::Dictionary* a_ptrPrices);

    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback);
    void setTrackAchievementCallback(TrackAchievementCallback a_callback);
    /// The skill counts only when the wheel has paid it.
    void setupIfSpinWheelRewardCollection(bool a_bFromSpinWheel, PlayerSkillType a_eSkill);
};
