/*
 * Declares the screen that sells a skill point; the captain and prices come through create,
 * payment and achievement tracking through callbacks.
 */
#pragma once

#include "data/records/PlayerSkillType.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;

/// Sells the next point of one of the captain's skills.
class MOXSkillUpgradeLayer : public MOXBaseLayer {
public:
    static MOXSkillUpgradeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, PlayerSkillType a_eSkill,
                                        CPlayerData* a_ptrCaptain, engine::Dictionary* a_ptrPrices);

    // Until this is set, a press of the upgrade button returns without raising the skill.
    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback);
    void setTrackAchievementCallback(TrackAchievementCallback a_callback);
};
