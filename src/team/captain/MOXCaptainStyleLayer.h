#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The captain's batting hand and bowling style.
class MOXCaptainStyleLayer : public MOXBaseLayer {
public:
    static MOXCaptainStyleLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
};
