#pragma once

#include "team/captain/CaptainScreen.h"

/// The captain, and the ways to his name, looks, style, skills and figures.
class MOXCaptainHomeLayer : public CaptainScreen {
public:
    static MOXCaptainHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
};
