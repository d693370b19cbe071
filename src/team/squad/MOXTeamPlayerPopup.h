#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class CTeamData;

/// One player of the bench, or a special player on offer, with the way into the eleven.
class MOXTeamPlayerPopup : public MOXBaseLayer {
public:
    static MOXTeamPlayerPopup* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer,
                                      CTeamData* a_ptrTeam, bool a_bSpecial);

    void setIsTransactionPossibleCallback(IsTransactionPossibleCallback a_callback);
};
