#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;
class MOXAppearanceData;

/// The captain's skin tone, and the ways to the other features of his face.
class MOXAppearanceHomeLayer : public MOXBaseLayer {
public:
    static MOXAppearanceHomeLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setAppearanceData(MOXAppearanceData* a_ptrAppearance);
};
