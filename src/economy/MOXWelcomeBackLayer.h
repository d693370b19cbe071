#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// A gift for a player who returns after a long absence.
class MOXWelcomeBackLayer : public MOXBaseLayer {
public:
    static MOXWelcomeBackLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);

    void setCollectRewardCallback(CollectCurrencyCallback a_callback);
};
