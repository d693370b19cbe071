#pragma once

#include "economy/settings/ScrollingTextScreen.h"

/// Who made the game, and with what.
class MOXCreditsLayer : public ScrollingTextScreen {
public:
    static MOXCreditsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);
};
