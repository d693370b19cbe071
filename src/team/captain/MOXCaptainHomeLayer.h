#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The captain, and the ways to his name, looks, style, skills and figures.
class MOXCaptainHomeLayer : public MOXBaseLayer {
public:
    static MOXCaptainHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
};
