/*
 * Declares a screen whose factory takes the navigation and HUD callbacks, the captain and the
 * bonus data, while its two reward callbacks are supplied by separate calls after creation.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXBonusData;

/// The consolation for a missed daily bonus.
class MOXMissedBonusLayer : public MOXBaseLayer {
public:
    static MOXMissedBonusLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain,
                                       MOXBonusData* a_ptrBonus);

    void setCollectDailyRewardCallback(CollectDailyRewardCallback a_callback);
    void setAddCurrencyCallback(CollectCurrencyCallback a_callback);
};
