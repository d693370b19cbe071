#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXMatchRewardsPresentationModel;

/// Pays the player for a match.
class MOXRewardSummaryLayer : public MOXBaseLayer {
public:
    static MOXRewardSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                         CollectCurrencyCallback a_fnCollect,
                                         MOXMatchRewardsPresentationModel* a_ptrModel);

    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
};
