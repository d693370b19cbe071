#pragma once

#include "data/records/StarLists.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CTeamData;
class MOXCurrencyData;
class MOXStaffData;

/// The bench, and the special players on offer.
class MOXMorePlayersLayer : public MOXBaseLayer {
public:
    static MOXMorePlayersLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                       const StarList& a_specialPlayers, MOXStaffData* a_ptrStaff);

    void setUserCurrencyData(MOXCurrencyData* a_ptrCurrencyData);
    void setAddSpecialPlayerCallback(AddSpecialPlayerCallback a_callback);
    void setDeductCurrencyCallback(DeductCurrencyCallback a_callback);
};
