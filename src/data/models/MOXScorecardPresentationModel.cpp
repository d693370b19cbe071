/*
 * Builds a scorecard from one innings of a match by picking the innings, matching its two team ids
 * to the match's teams, and storing the totals as plain numbers.
 */
#include "data/models/MOXScorecardPresentationModel.h"

#include "data/records/CTeamData.h"
#include "match/records/MOXInningsData.h"
#include "match/records/MatchStartData.h"
#include "match/records/Team.h"

MOXScorecardPresentationModel* MOXScorecardPresentationModel::create(CurrentInnings a_eInnings,
                                                                     MatchStartData* a_ptrMatch) {
    const MOXInningsData* innings = nullptr;
    // A missing match and a missing innings both leave the pointer null, so the single check below
    // handles both.
    if (a_ptrMatch) {
        innings = a_eInnings == CurrentInnings::First ? a_ptrMatch->getFirstInningsData()
                                                      : a_ptrMatch->getSecondInningsData();
    }
    if (!innings) {
        engine::log("FATAL ERROR: MOXScorecardPresentationModel::create() failed!");
        return nullptr;
    }
    // Only the user's id is compared. An id that is not his gives the opposition, even if it
    // belongs to neither team.
    const auto teamWithId = [&](const std::string& a_strTeamId) {
        Team* userTeam = a_ptrMatch->getUserTeam();
        return userTeam->getTeamDataModel()->getTeamId() == a_strTeamId ? userTeam : a_ptrMatch->getOppositionTeam();
    };
    auto* scorecard = engine::make<MOXScorecardPresentationModel>();
    scorecard->m_ptrBattingTeam = teamWithId(innings->getBattingTeamId());
    scorecard->m_ptrBowlingTeam = teamWithId(innings->getBowlingTeamId());
    // The totals are read once, so a later change to the innings does not reach this scorecard.
    scorecard->m_iRuns = innings->getInningsScore();
    scorecard->m_iWickets = innings->getWicketsFallen();
    scorecard->m_iOvers = innings->getOversCompleted();
    scorecard->m_iBalls = innings->getBallNumber();
    return scorecard;
}
