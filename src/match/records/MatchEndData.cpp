/*
 * Works out how a finished match ended: both totals, the winner, the margin as text, the players'
 * points and the man of the match. The steps in initialize run in a fixed order, since later ones
 * read what earlier ones stored: innings first, then the winner, then points, and the best players
 * last. If initialize fails, create logs it and returns null. A forfeited match takes a shorter
 * route that reads no innings and picks no man of the match.
 */
#include "match/records/MatchEndData.h"

#include "data/goals/GoalIds.h"
#include "framework/EventNames.h"
#include "framework/support/GoalEvents.h"
#include "match/records/MatchStartData.h"

using namespace engine;

namespace {

constexpr int kPointsPerWicket = 15;
/// The losers' best player is man of the match when he leads the winners' best by more than this.
constexpr int kLosersPointsHandicap = 10;
/// Margins above these finish a bookmaker's goal.
constexpr int kBigWinWickets = 5;
constexpr int kBigWinRuns = 50;

MatchEndData* failCreation() {
    engine::log("FATAL ERROR: Failed to create a MatchEndData object.");
    return nullptr;
}

void calculatePointsEarnedInMatch(const Team& a_team) {
    for (Player* player : a_team.getPlayersList()) {
        const BatsmanStats* batting = player->getBatsmanStats();
        // 40 runs with 2 sixes and 1 wicket make 2 + 40 + 15 = 57.
        player->setMatchPoints(batting->getSixesHit() + batting->getRunsScored() +
                               kPointsPerWicket * player->getBowlerStats()->getWicketsTaken());
    }
}

/// On equal points the captain wins, and between two others a coin decides.
bool outperforms(const Player& a_challenger, const Player& a_best) {
    if (a_challenger.getMatchPoints() != a_best.getMatchPoints())
        return a_challenger.getMatchPoints() > a_best.getMatchPoints();
    // Checked before the challenger, so a captain already in the lead keeps a tie without a coin.
    if (a_best.getPlayerDataModel()->isCaptain()) return false;
    return a_challenger.getPlayerDataModel()->isCaptain() || engine::random().percent(50);
}

Player* calculateBestPerformerInTeam(const Team& a_team) {
    // A list of any other size yields null, which makes calculateManOfTheMatch and, through it,
    // create fail.
    if (std::ssize(a_team.getPlayersList()) != kPlayingEleven) {
        engine::log("ERROR: Invalid input argument passed to MatchEndData::calculateBestPerformerInTeam");
        return nullptr;
    }
    Player* best = nullptr;
    for (Player* player : a_team.getPlayersList())
        if (!best || outperforms(*player, *best)) best = player;
    return best;
}

} // namespace

MatchEndData* MatchEndData::create(bool a_bChasingSideReachedTarget, MatchStartData* a_ptrMatch) {
    auto* result = make<MatchEndData>();
    return result->initialize(a_bChasingSideReachedTarget, a_ptrMatch) ? result : failCreation();
}

MatchEndData* MatchEndData::createMatchEndDataForForfietedMatch(MatchStartData* a_ptrMatch) {
    if (!a_ptrMatch) {
        engine::log("ERROR: Invalid input argument passed to MatchEndData::initializeMatchEndDataForForfietedMatch");
        return failCreation();
    }
    auto* result = make<MatchEndData>();
    result->m_user.m_ptrTeam = a_ptrMatch->getUserTeam();
    result->m_opposition.m_ptrTeam = a_ptrMatch->getOppositionTeam();
    result->m_strOutcome = " forfieted the match.";
    // Only the opposition's players are given points when the match is forfeited.
    calculatePointsEarnedInMatch(*a_ptrMatch->getOppositionTeam());
    return result;
}

void MatchEndData::Side::readInnings(const MOXInningsData& a_innings) {
    m_iTotal = a_innings.getInningsScore();
    m_iWickets = a_innings.getWicketsFallen();
    m_strOvers = std::to_string(a_innings.getOversCompleted());
    // 18 overs and 3 balls read 18.3; a whole number of overs stands without a point, as 20.
    if (a_innings.getBallNumber() != 0) m_strOvers += "." + std::to_string(a_innings.getBallNumber());
}

bool MatchEndData::initialize(bool a_bChasingSideReachedTarget, MatchStartData* a_ptrMatch) {
    if (!a_ptrMatch) {
        engine::log("ERROR: Invalid input argument(s) passed to MatchEndData::initialize");
        return false;
    }
    m_bAIMatch = a_ptrMatch->isAIMatch();
    m_user.m_ptrTeam = a_ptrMatch->getUserTeam();
    m_opposition.m_ptrTeam = a_ptrMatch->getOppositionTeam();
    m_ptrScorecard = MOXScorecardPresentationModel::create(CurrentInnings::Second, a_ptrMatch);

    m_bUserBattedFirst = a_ptrMatch->getTeamBattingFirst() == a_ptrMatch->getUserTeam();
    (m_bUserBattedFirst ? m_user : m_opposition).readInnings(*a_ptrMatch->getFirstInningsData());
    (m_bUserBattedFirst ? m_opposition : m_user).readInnings(*a_ptrMatch->getSecondInningsData());
    m_bTie = m_user.m_iTotal == m_opposition.m_iTotal;
    // The chasing side wins by reaching the target, so the user wins when exactly one of the two
    // flags holds: target reached while batting second, or not reached after batting first. A tie
    // sets the flag as well.
    m_bUserTeamWon = m_bTie || a_bChasingSideReachedTarget != m_bUserBattedFirst;

    createOutcomeString();
    calculatePointsEarnedInMatch(*m_user.m_ptrTeam);
    calculatePointsEarnedInMatch(*m_opposition.m_ptrTeam);
    return calculateManOfTheMatch();
}

void MatchEndData::createOutcomeString() {
    const Side& winner = m_bUserTeamWon ? m_user : m_opposition;
    const Side& loser = m_bUserTeamWon ? m_opposition : m_user;
    const bool countsForGoals = isUserMatch() && m_bUserTeamWon;
    // The same test turned round: a user win after batting first gives false, as does a loss after
    // batting second.
    const bool chasingSideWon = m_bUserTeamWon != m_bUserBattedFirst;
    if (chasingSideWon) {
        // A side that wins four down has 6 of ten wickets in hand, which passes kBigWinWickets;
        // five down leaves 5, which does not.
        const int wicketsInHand = kWicketsPerInnings - winner.m_iWickets;
        m_strOutcome = format("BY %d WICKETS", wicketsInHand);
        if (countsForGoals && wicketsInHand > kBigWinWickets)
            dispatchGoalEvents(GoalId::kWonByWickets, EventName::kBookmakerGoal);
    } else {
        const int margin = winner.m_iTotal - loser.m_iTotal;
        m_strOutcome = format("BY %d RUNS", margin);
        if (countsForGoals && margin > kBigWinRuns) dispatchGoalEvents(GoalId::kWonByRuns, EventName::kBookmakerGoal);
    }
}

bool MatchEndData::calculateManOfTheMatch() {
    Player* winnersBest = calculateBestPerformerInTeam(*(m_bUserTeamWon ? m_user : m_opposition).m_ptrTeam);
    Player* losersBest = calculateBestPerformerInTeam(*(m_bUserTeamWon ? m_opposition : m_user).m_ptrTeam);
    if (!winnersBest || !losersBest) {
        engine::log(
            "ERROR: MatchEndData::calculateManOfTheMatch failed to retrieve the winning team and/or losing team "
            "players' list(s)");
        return false;
    }
    // With the winners' best on 50, a loser on 60 is passed over and one on 61 is chosen.
    const bool loserStandsOut = losersBest->getMatchPoints() > winnersBest->getMatchPoints() + kLosersPointsHandicap;
    m_ptrManOfTheMatch = loserStandsOut ? losersBest : winnersBest;
    return true;
}

// Searches the user's team only and compares ids, not pointers. Gives 0 for a null captain or one
// who is not among the batsmen, the same as for a captain who faced no ball.
int MatchEndData::getBallsFacedByCaptain(const CPlayerData* a_ptrCaptain) const {
    if (!a_ptrCaptain) return 0;
    for (const Player* player : m_user.m_ptrTeam->getBatsmenList())
        if (player->getPlayerDataModel()->getPlayerID() == a_ptrCaptain->getPlayerID())
            return player->getBatsmanStats()->getBallsFaced();
    return 0;
}
