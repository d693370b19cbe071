/*
 * Shows a single player's card on a layout of its own. All the work is in init, and nothing is
 * refreshed afterwards.
 */
#include "team/squad/MOXPlayerEnergyLayer.h"

#include "data/records/CPlayerData.h"

MOXPlayerEnergyLayer* MOXPlayerEnergyLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                   CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam) {
    return createScreen<MOXPlayerEnergyLayer>("MOXPlayerEnergyLayer", std::move(a_navigation), std::move(a_hud),
                                              a_ptrPlayer, a_ptrTeam);
}

bool MOXPlayerEnergyLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer,
                                CTeamData* a_ptrTeam) {
    // The player is checked first, so a null one fails before any set-up.
    if (!a_ptrPlayer || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::PlayerEnergy);
    buildScreen("player_energy");
    // Needs the built layout, since it fills the element of that name.
    setPlayerCard("PANEL_player_card", a_ptrPlayer, a_ptrTeam);
    return true;
}
