/*
 * Fills one page with the batting side of an innings: a header, a row for each batsman in list
 * order, and a footer. `create` makes the page and fills it in one go from the records as they
 * stand, so later changes in the match do not reach it.
 */
#include "match_ui/between_overs/MOXBattingScorecard.h"

#include "data/models/MOXScorecardPresentationModel.h"
#include "match/records/Team.h"

MOXBattingScorecard* MOXBattingScorecard::create(const MOXScorecardPresentationModel* a_ptrInnings) {
    if (!a_ptrInnings) return nullptr;
    auto* page = engine::make<MOXBattingScorecard>();
    page->populateScorecard(*a_ptrInnings);
    return page;
}

void MOXBattingScorecard::populateScorecard(const MOXScorecardPresentationModel& a_innings) {
    using enum FontSize;
    constexpr float kIndent = 100;
    const Team& team = *a_innings.getBattingTeam();
    // The figures in each row below follow the order of these four columns, so a change to one
    // list needs the same change in the other.
    addHeader("TITLE_batting_scorecard.png", team, kIndent,
              {{"RUNS", Title3}, {"BALLS", Title3}, {"4s", Body3}, {"6s", Body3}});
    for (const auto& player : team.getBatsmenList()) {
        const BatsmanStats& stats = *player->getBatsmanStats();
        std::vector<Cell> figures;
        // A batsman who has not come in gets a row without figures, which sets him apart from one
        // who is in and has scored 0.
        if (stats.hasComeInToBat())
            for (int value : {stats.getRunsScored(), stats.getBallsFaced(), stats.getFoursHit(), stats.getSixesHit()})
                figures.push_back({std::to_string(value)});
        // Not being out is not enough, since that could also hold for a batsman still waiting to
        // come in.
        const bool atTheCrease = stats.hasComeInToBat() && stats.getCurrentBatsmanState() != BatsmanState::Out;
        addRow(player->getPlayerDataModel(), figures, atTheCrease);
    }
    addFooter(a_innings);
}
