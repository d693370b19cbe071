#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;

/// The two teams before a match, with the chance of winning and the button that starts it.
class MOXScrollablePreMatchLayer : public MOXBaseLayer {
public:
    static MOXScrollablePreMatchLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                              std::function<bool()> a_fnShowUpsell, CTeamData* a_ptrUserTeam,
                                              CTeamData* a_ptrOpposition,
                                              std::function<int(bool, float, float)> a_fnWinningChances,
                                              std::function<void()> a_fnStartSimulation);

    void setEnergySystemData(int a_iDrinksNeeded);
};
