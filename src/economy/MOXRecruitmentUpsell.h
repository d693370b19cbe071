#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class AllStarPlayerData;
class CTeamData;

/// A star player at a discount, offered once as recruitment opens.
class MOXRecruitmentUpsell : public MOXBaseLayer {
public:
    static MOXRecruitmentUpsell* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        AllStarPlayerData* a_ptrStar, CTeamData* a_ptrTeam);

    void setSignStarPlayerCallback(BuyStarPlayerCallback a_callback);
};
