/*
 * Turns the result of a user's match into what the screens after it show. The create method stores
 * the division's details first, because initialize needs them to choose the animation. Then
 * initialize copies the result, summarises both teams, counts the user's sixes and centuries, and
 * hands the model to the rewards. The rewards are saved only when all of that has worked;
 * otherwise the caller gets null.
 */
#include "data/models/MOXPostMatchScreensModel.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/models/MOXScorecardPresentationModel.h"
#include "data/models/TopPerformers.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXDivisionData.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/TextUtils.h"
#include "match/records/BatsmanStats.h"
#include "match/records/BowlerStats.h"
#include "match/records/MatchEndData.h"

namespace {

// Needs a player, unlike summariseBowler: summariseSide has already made sure that there are two
// batsmen.
team_match_summary::Batsman summariseBatsman(Player* a_ptrPlayer) {
    const BatsmanStats* figures = a_ptrPlayer->getBatsmanStats();
    return {a_ptrPlayer, a_ptrPlayer->getPlayerDataModel()->getPlayerName(), figures->getRunsScored(),
            figures->getCurrentBatsmanState() != BatsmanState::Out};
}

team_match_summary::Bowler summariseBowler(Player* a_ptrPlayer) {
    // The second bowler may be missing, since a side needs only one; his entry then stays empty.
    if (!a_ptrPlayer) return {};
    const BowlerStats* figures = a_ptrPlayer->getBowlerStats();
    return {a_ptrPlayer, a_ptrPlayer->getPlayerDataModel()->getPlayerName(), figures->getWicketsTaken(),
            figures->getRunsConceded()};
}

/// None unless two of the side batted and one bowled.
std::optional<team_match_summary> summariseSide(const Team& a_team, int a_iTotal, int a_iWickets,
                                                const std::string& a_strOvers) {
    const TopTwo batsmen = getTopTwoPerformersWithBat(a_team.getBatsmenList());
    const TopTwo bowlers = getTopTwoPerformersWithBall(a_team.getBowlersList());
    if (!batsmen.second || !bowlers.best) return std::nullopt;
    const CTeamData* record = a_team.getTeamDataModel();
    return team_match_summary{
        .name = touppercc(record->getFullName() + "\n" + record->getNickName()),
        .colour = record->getCap(),
        .inningsTotal = a_iTotal,
        .wicketsLost = a_iWickets,
        .oversPlayed = a_strOvers,
        .batsmen = {summariseBatsman(batsmen.best), summariseBatsman(batsmen.second)},
        .bowlers = {summariseBowler(bowlers.best), summariseBowler(bowlers.second)},
    };
}

} // namespace

// The tests run from the general to the special, and their order matters: relegation counts only
// in the Finals state, and the top level only for a final that was won.
animation_type chooseMatchEndAnimation(bool a_bWon, bool a_bTied, DivisionState a_eState, bool a_bRelegationMatch,
                                       int a_iDivisionLevel) {
    using enum animation_type;
    // At level 1 a tie goes on and is treated as not won, so a tied pool match gives LostPoolMatch
    // there and Tied at the other levels.
    if (a_bTied && a_iDivisionLevel != 1) return Tied;
    // A tie overrides the won flag, so the branches below need not test for it again.
    const bool won = a_bWon && !a_bTied;
    if (a_eState == DivisionState::SemiFinals) return won ? WonMatch : LostSemiFinal;
    if (a_eState != DivisionState::Finals) return won ? WonMatch : LostPoolMatch;
    if (a_bRelegationMatch) return won ? WonRelegationMatch : LostRelegationMatch;
    if (!won) return LostFinal;
    return a_iDivisionLevel == MOXDivisionData::kTopLevel ? WonLeague : WonFinal;
}

MOXPostMatchScreensModel* MOXPostMatchScreensModel::create(MatchEndData* a_ptrResult, int a_iDivisionLevel,
                                                           const std::string& a_strDivisionName, DivisionState a_eState,
                                                           bool a_bRelegationMatch, MOXRewardSummaryData* a_ptrRules,
                                                           MOXStaffData* a_ptrStaff) {
    auto* model = engine::make<MOXPostMatchScreensModel>();
    model->m_iDivisionLevel = a_iDivisionLevel;
    model->m_strDivisionName = a_strDivisionName;
    model->m_eState = a_eState;
    model->m_bRelegationMatch = a_bRelegationMatch;
    if (!model->initialize(a_ptrResult, a_ptrRules, a_ptrStaff)) {
        engine::log("FATAL ERROR: MOXPostMatchScreensModel::create failed!");
        return nullptr;
    }
    // Relies on initialize having succeeded, because it uses m_ptrRewards without a check.
    model->saveMatchRewardsData();
    return model;
}

bool MOXPostMatchScreensModel::initialize(MatchEndData* a_ptrResult, MOXRewardSummaryData* a_ptrRules,
                                          MOXStaffData* a_ptrStaff) {
    // The null test has to come first, as the second test calls into the result.
    if (!a_ptrResult || !a_ptrResult->isUserMatch()) {
        engine::log("ERROR: Invalid input argument passed to MOXPostMatchScreensModel::initialize");
        return false;
    }
    m_bUserWon = a_ptrResult->didUserTeamWin();
    m_bUserBattedFirst = a_ptrResult->getDidUserBatFirst();
    m_strOutcome = a_ptrResult->getMatchOutcome();
    // Uses the state, relegation flag and level that create stored before calling initialize.
    m_eAnimation =
        chooseMatchEndAnimation(m_bUserWon, a_ptrResult->didMatchTie(), m_eState, m_bRelegationMatch, m_iDivisionLevel);
    m_ptrManOfTheMatch = a_ptrResult->getManOfTheMatch();
    m_ptrScorecard = a_ptrResult->getScorecardData();
    if (!summariseTeams(*a_ptrResult)) return false;
    // The counters are added to and not reset here, so this must run once per model.
    calculateSixesHitAndCenturiesScoredByUserTeam(*a_ptrResult);

    // Comes last because the rewards are given this model, whose outcome, summaries and counts
    // have to be filled in by then.
    m_ptrRewards = MOXMatchRewardsPresentationModel::create(this, a_ptrRules, a_ptrStaff);
    if (!m_ptrRewards)
        engine::log("ERROR: MOXPostMatchScreensModel::initialize failed to create the match rewards data");
    return m_ptrRewards != nullptr;
}

// Both sides are summarised before either is stored, so a failure leaves both members untouched.
bool MOXPostMatchScreensModel::summariseTeams(const MatchEndData& a_result) {
    const auto user = summariseSide(*a_result.getUserTeam(), a_result.getInningsTotalOfUserTeam(),
                                    a_result.getWicketsLostByUserTeam(), a_result.getOversPlayedByUserTeam());
    const auto opposition = summariseSide(*a_result.getOppositionTeam(), a_result.getInningsTotalOfOppositionTeam(),
                                          a_result.getWicketsLostByOppositionTeam(), a_result.getOversPlayedByAITeam());
    // If both sides fail, the message names the user's team, because that one is tested first.
    if (!user || !opposition) {
        engine::log(user ? "ERROR: MOXPostMatchScreensModel::initialize failed to populate the top two batting and/or "
                           "bowling performers of the opposition's team"
                         : "ERROR: MOXPostMatchScreensModel::initialize failed to populate the top two batting and/or "
                           "bowling performers of the user's team");
        return false;
    }
    m_user = *user;
    m_opposition = *opposition;
    return true;
}

void MOXPostMatchScreensModel::calculateSixesHitAndCenturiesScoredByUserTeam(const MatchEndData& a_result) {
    for (const auto& player : a_result.getUserTeam()->getBatsmenList()) {
        const BatsmanStats* figures = player->getBatsmanStats();
        // A player in the batting list may not have batted; he is left out of both counts.
        if (!figures->hasComeInToBat()) continue;
        m_iSixes += figures->getSixesHit();
        // Whole-number division: a score just below kCentury adds none, and one of twice kCentury
        // adds two.
        m_iCenturies += figures->getRunsScored() / SeasonStatsModel::kCentury;
    }
}

void MOXPostMatchScreensModel::saveMatchRewardsData() const {
    const auto* firstRun = KZCommonController::getInstance()->getFirstRunProcessController();
    // Compares by order, so the states of FirstRunState must stay in the sequence in which they
    // are reached. Before the first division has ended nothing is written.
    if (firstRun->getFirstRunState() < FirstRunState::FirstDivisionEnded) return;
    // A failed save is only logged; create still returns the model, so the screens can be shown.
    if (!saveAsJson(m_ptrRewards->toDictionary(), FileName::kMatchRewards)) {
        engine::log(
            "ERROR: MOXPostMatchScreensModel::saveMatchRewardsData failed to save the match rewards data to the json "
            "file.");
    }
}
