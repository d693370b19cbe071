/*
 * Declares a screen that adds no state to its base: the player and team are used in init and not
 * kept here.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;
class CTeamData;

/// One player's card by itself.
class MOXPlayerEnergyLayer : public MOXBaseLayer {
public:
    static MOXPlayerEnergyLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer,
                                        CTeamData* a_ptrTeam);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam);
};
