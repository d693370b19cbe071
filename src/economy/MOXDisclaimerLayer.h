/*
 * A plain screen that needs only the navigation and HUD callbacks.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// The small print.
class MOXDisclaimerLayer : public MOXBaseLayer {
public:
    static MOXDisclaimerLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
};
