/*
 * Fills in the records of a played match directly, with no ball bowled by the match engine. Both
 * innings go through `playInnings` with the sides swapped, then the phase is set to completed, so
 * that the result can be read from the scores.
 */
#include "support/FinishedMatch.h"

#include "framework/hud/MOXHelpHUDData.h"
#include "match/records/BatsmanStats.h"
#include "match/records/BowlerStats.h"
#include "match/records/MOXInningsData.h"
#include "match/records/Player.h"
#include "match/records/Team.h"

namespace {

// The innings, the striker and the bowler all get the same `runs`, so the totals agree; the
// non-striker is marked as batting but scores nothing. The bowling side needs at least one bowler.
void playInnings(MOXInningsData& innings, Team& batting, Team& bowling, int runs) {
    innings.updateInningsScore(runs);
    batting.getPlayerAt(0)->getBatsmanStats()->updateBatsmanState(BatsmanState::Striker);
    batting.getPlayerAt(0)->getBatsmanStats()->updateRunsScored(runs);
    batting.getPlayerAt(1)->getBatsmanStats()->updateBatsmanState(BatsmanState::NonStriker);
    Player* bowler = bowling.getBowlersList().front();
    bowling.addBowlerToBowlingLineup(bowler);
    bowler->getBowlerStats()->updateRunsConceded(runs);
    bowler->getBowlerStats()->updateDeliveriesBowled();
}

} // namespace

MatchStartData* finishedMatch(CTeamData* userTeam, CTeamData* opposition, bool userWins) {
    auto* match =
        MatchStartData::create(userTeam, opposition, coin_toss_result::UserBatsFirst, {},
                               MOXHelpHUDData::create(nullptr, nullptr, nullptr), engine::Dictionary::create(), 5);
    playInnings(*match->getFirstInningsData(), *match->getUserTeam(), *match->getOppositionTeam(), kFinishedMatchRuns);
    match->getSecondInningsData()->setTargetScore(kFinishedMatchRuns + 1);
    // The user makes 40, so the target is 41: the opposition stops at 30 when he is to win and
    // reaches exactly 41 when he is to lose.
    playInnings(*match->getSecondInningsData(), *match->getOppositionTeam(), *match->getUserTeam(),
                userWins ? kFinishedMatchRuns - 10 : kFinishedMatchRuns + 1);
    match->getProgress().m_ePhase = match_phase::SecondInningsCompleted;
    return match;
}
