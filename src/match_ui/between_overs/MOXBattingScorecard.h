#pragma once

#include "match_ui/between_overs/ScorecardPage.h"

/// Every batsman of an innings with his runs, balls, fours and sixes: a page for a pager.
class MOXBattingScorecard : public ScorecardPage {
public:
    /// Null without an innings.
    static MOXBattingScorecard* create(const MOXScorecardPresentationModel* a_ptrInnings);

private:
    void populateScorecard(const MOXScorecardPresentationModel& a_innings);
};
