#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// Asks for the captain's name.
class MOXCaptainNameLayer : public MOXBaseLayer {
public:
    static MOXCaptainNameLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
};
