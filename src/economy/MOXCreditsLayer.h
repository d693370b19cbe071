#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// Who made the game.
class MOXCreditsLayer : public MOXBaseLayer {
public:
    static MOXCreditsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
};
