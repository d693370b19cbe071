#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class AllStarPlayerData;
class MOXStaffData;

/// One star player's card, from which he is signed or talks with him begin.
class MOXAllStarCardLayer : public MOXBaseLayer {
public:
    static MOXAllStarCardLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
                                       MOXStaffData* a_ptrStaff);

    void setLifetimeStarPlayerCallback(StarPlayerCallback a_callback);
    void setBuyStarPlayerCallback(BuyStarPlayerCallback a_callback);
};
