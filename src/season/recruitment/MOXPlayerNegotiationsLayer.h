#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class AllStarPlayerData;

/// Haggling with a star player over his price.
class MOXPlayerNegotiationsLayer : public MOXBaseLayer {
public:
    static MOXPlayerNegotiationsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                              AllStarPlayerData* a_ptrStar);

    void setBuyStarPlayerCallback(BuyStarPlayerCallback a_callback);
    void setIsTransactionPossibleCallback(IsTransactionPossibleCallback a_callback);
    void setPlayerOffendedCallback(StarPlayerCallback a_callback);
    void setTrackAchievementCallback(TrackAchievementCallback a_callback);
};
