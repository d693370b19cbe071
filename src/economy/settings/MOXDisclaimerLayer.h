/*
 * Declares a scrolling text screen whose layout and text are set up in init.
 */
#pragma once

#include "economy/settings/ScrollingTextScreen.h"

/// The small print.
class MOXDisclaimerLayer : public ScrollingTextScreen {
public:
    static MOXDisclaimerLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);
};
