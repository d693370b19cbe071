#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The toss before a match. It reports done with an `engine::Bool`: whether the player's team bats first.
class MOXCoinTossLayer : public MOXBaseLayer {
public:
    static MOXCoinTossLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                    CPlayerData* a_ptrOppositionCaptain, const std::string& a_strTossData);

    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);
};
