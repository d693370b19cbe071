#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class CTeamData;

/// Asks which of the eleven makes way for an incoming player.
class MOXReplacePlayerLayer : public MOXBaseLayer {
public:
    static MOXReplacePlayerLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                         CPlayerData* a_ptrIncoming, bool a_bSpecial);

    void setAddSpecialPlayerCallback(AddSpecialPlayerCallback a_callback);
    void setBackButtonVisible(bool a_bVisible);
    void setReturnScreenType(e_ScreenName a_eReturnScreen, e_ScreenName a_eOpenerScreen);
    void setUserAvailableDollarsAndTokens(int a_iDollars, int a_iTokens);
};
