#pragma once

#include "match_ui/between_overs/ScorecardPage.h"

/// Every bowler of an innings with his overs, dot balls, wickets and runs: a page for a pager.
class MOXBowlingScorecard : public ScorecardPage {
public:
    /// Null without an innings.
    static MOXBowlingScorecard* create(const MOXScorecardPresentationModel* a_ptrInnings);

private:
    void populateScorecard(const MOXScorecardPresentationModel& a_innings);
};
