/*
 * Fills one page with the bowling side of an innings: a header, a row for each bowler in the
 * selected order, blank rows up to a minimum, and a footer. As with any page built once from the
 * records, it shows the figures of the moment it was created.
 */
#include "match_ui/between_overs/MOXBowlingScorecard.h"

#include "data/models/MOXScorecardPresentationModel.h"
#include "match/records/Team.h"

MOXBowlingScorecard* MOXBowlingScorecard::create(const MOXScorecardPresentationModel* a_ptrInnings) {
    if (!a_ptrInnings) return nullptr;
    auto* page = engine::make<MOXBowlingScorecard>();
    page->populateScorecard(*a_ptrInnings);
    return page;
}

void MOXBowlingScorecard::populateScorecard(const MOXScorecardPresentationModel& a_innings) {
    using enum FontSize;
    constexpr float kIndent = 90;
    constexpr std::size_t kFewestRows = 5;
    const Team& team = *a_innings.getBowlingTeam();
    addHeader("TITLE_bowling_scorecard.png", team, kIndent,
              {{"O", Title3}, {".", Title3}, {"W", Title3}, {"R", Title3}});
    const Team::Players& bowlers = team.getSelectedBowlingOrderList();
    for (const auto& bowler : bowlers) {
        const BowlerStats& stats = *bowler->getBowlerStats();
        // The first figure is overs and odd balls, not a decimal fraction: three overs and two
        // balls read 3.2. The four cells follow the order of the header's columns.
        addRow(bowler->getPlayerDataModel(),
               {{engine::format("%d.%d", stats.getOversBowled(), stats.getDeliviriesBowled()), Title3},
                {std::to_string(stats.getDotBalls())},
                {std::to_string(stats.getWicketsTaken())},
                {std::to_string(stats.getRunsConceded())}});
    }
    // Keeps a short list at five rows: three bowlers are followed by two blank rows, and five or
    // more by none. A null player with no cells makes the blank row.
    for (std::size_t row = bowlers.size(); row < kFewestRows; ++row) addRow(nullptr, {});
    addFooter(a_innings);
}
