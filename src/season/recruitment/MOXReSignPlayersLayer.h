#pragma once

#include "data/records/StarLists.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// Offers last season's star players another season at the old price.
class MOXReSignPlayersLayer : public MOXBaseLayer {
public:
    static MOXReSignPlayersLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, const StarList& a_stars);

    void setReSignPlayerCallback(StarPlayerCallback a_callback);
};
