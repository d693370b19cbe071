#pragma once

#include "shell/screens/home/SeasonLeadersLayer.h"

/// The leader of each of the running season's leaderboards.
class MOXRankingsSummaryLayer : public SeasonLeadersLayer {
public:
    /// Null without rankings.
    static MOXRankingsSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXSeasonRankingsData* a_ptrRankings);

    void show() override;
};
