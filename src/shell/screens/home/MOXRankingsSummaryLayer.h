#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;
class MOXSeasonRankingsData;

/// The leader of each of the season's leaderboards.
class MOXRankingsSummaryLayer : public MOXBaseLayer {
public:
    static MOXRankingsSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           MOXSeasonRankingsData* a_ptrRankings);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
};
