#pragma once

#include "framework/screens/MOXBaseLayer.h"

class SeasonStatsModel;

/// A panel with the captain's figures and awards of one season. It stands on the bottom edge of the layout box.
class MOXSeasonStatsCell : public MOXBaseLayer {
public:
    /// A season in progress has earned no awards yet. Null without a season.
    static MOXSeasonStatsCell* create(const SeasonStatsModel* a_ptrSeason, int a_iSeasonNumber, bool a_bInProgress);
    bool init(const SeasonStatsModel* a_ptrSeason, int a_iSeasonNumber, bool a_bInProgress);
    /// The pictures that a season's figures put in place of its layout's: the division's title and the awards.
    static std::vector<std::string> picturesDrawn(const SeasonStatsModel& a_season, bool a_bInProgress);

private:
    void showAwards(const SeasonStatsModel& a_season, bool a_bInProgress);
};
