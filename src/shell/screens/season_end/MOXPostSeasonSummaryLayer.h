#pragma once

#include "shell/screens/home/SeasonLeadersLayer.h"

class CPlayerData;

/// The leaders of the season that has just ended.
class MOXPostSeasonSummaryLayer : public SeasonLeadersLayer {
public:
    static MOXPostSeasonSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                             const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXSeasonRankingsData* a_ptrRankings);

    /// Which leaderboards the captain tops.
    struct Leads {
        bool wickets = false;
        bool runs = false;
        bool sixes = false;
        bool playerOfTheSeason = false;
    };
    /// Reports a goal for each leaderboard that the captain tops.
    Leads monitorGoalsProgressForCaptain(const CPlayerData* a_ptrCaptain) const;
};
