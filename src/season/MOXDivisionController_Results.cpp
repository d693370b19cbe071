// What happens when a match ends or is forfeited.

#include "data/controllers/MOXUserDataController.h"
#include "data/goals/GoalIds.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/records/RecordFields.h"
#include "data/records/SeasonStatsModel.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/records/MatchEndData.h"
#include "season/MOXDivisionController.h"
#include "season/MatchPredictionManager.h"
#include "season/SeasonStatistics.h"
#include "services/analytics/KZEventLogger.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

// Added by recordWinner in the pool stage only; knock-outs give no points.
constexpr int kPointsForPoolWin = 3;
constexpr int kSecondsPerMinute = 60;
/// In the saved match: its end has been reached, and paid for, before.
constexpr const char* kEnergyChargedKey = "energy_charged";

// Null when there is no shell or it has no staff controller. The instance is tested first, so that
// asking for the staff does not depend on the shell being up.
MOXStaffData* clubStaff() {
    const auto* staff =
        KZShellController::hasInstance() ? KZShellController::getInstance()->getStaffDataController() : nullptr;
    return staff ? staff->getStaffDataModel() : nullptr;
}

// Logs only if the captain carries a valid special bat and faced at least one ball in the match; a
// captain who never batted did not win with it.
void logTitleWonWithSpecialBat(const MOXUserData& a_user, const MatchEndData& a_result) {
    const CPlayerData* captain = a_user.getCaptainsData();
    if (BlockchainAccountController::isValidBlockchainBatId(std::to_string(captain->getBatId())) &&
        a_result.getBallsFacedByCaptain(captain) > 0)
        eventLogger().logSBFirstDivisionChampionsWithSpecialBatEvent(
            a_user.getBatName(), a_user.getBatItemId(), a_user.getBatTypeId(), a_user.getBatWalletAdress());
}

} // namespace

// Ask this before recordWinner, which moves the index on. With semi-finals the final is 2; once
// its result is entered the index is 3, and the same question is answered by isRelegationMatch.
bool MOXDivisionController::isFinal() const {
    return m_eState == DivisionState::Finals && m_iMatchIndex == finalIndex();
}

bool MOXDivisionController::isRelegationMatch() const {
    return m_eState == DivisionState::Finals && m_iMatchIndex > finalIndex();
}

// The order of the tests matters. A running simulation is asked first, so that its match is
// neither kept nor entered in the table. A computer result is taken only while the next fixture is
// a computer match; if recordResult refuses it, playComputerMatches notices that the index has not
// moved.
void MOXDivisionController::matchEndEventListener(MatchEndData* a_ptrResult) {
    if (!a_ptrResult)
        engine::log("ERROR: MOXDivisionController::matchEndEventListener failed to retrieve the MatchEndData");
    else if (m_ptrPredictor && m_ptrPredictor->getIsSimulationRunning())
        m_ptrPredictor->onSimulationMatchEnded(a_ptrResult);
    else if (a_ptrResult->isUserMatch())
        holdUserResult(*a_ptrResult);
    else if (m_bAIMatch)
        recordResult(*a_ptrResult);
}

// Nothing is entered in the table yet, so m_eState and m_iMatchIndex still describe the match just
// played, and the post-match model can be built from them.
void MOXDivisionController::holdUserResult(MatchEndData& a_result) {
    m_ptrKeptResult = &a_result;
    {
        // The transaction ends with this block, before the animation callback is called.
        const SaveTransaction rewardsAndEnergy;
        m_ptrPostMatchModel =
            MOXPostMatchScreensModel::create(&a_result, division().getDivisionLevel(), division().getDivisionImage(),
                                             m_eState, isRelegationMatch(), m_ptrRewardRules, clubStaff());
        deductEnergyOnce();
    }
    if (m_ptrPostMatchModel) {
        // The match is not counted yet, hence the one added: with 4 pool matches played, this is
        // number 5. A knock-out passes its index instead, which starts at 0.
        const int poolMatchNumber = m_ptrUser->getUserDataModel()->getPoolMatchesPlayed() + 1;
        m_ptrPostMatchModel->setMatchNumber(m_eState == DivisionState::Pool ? poolMatchNumber
                                                                            : static_cast<int>(m_iMatchIndex));
        m_ptrPostMatchModel->setTotalNoOfPoolMatches(totalPoolMatchesPerTeam());
    }
    // Even without a model the animation must be shown: it is what leads on to the table.
    m_fnShowMatchEndAnimation(m_ptrPostMatchModel
                                  ? m_ptrPostMatchModel->getMatchEndAnimationType()
                                  : chooseMatchEndAnimation(a_result.didUserTeamWin(), a_result.didMatchTie(), m_eState,
                                                            isRelegationMatch(), division().getDivisionLevel()));
}

void MOXDivisionController::deductEnergyOnce() {
    // The saved match stays until the result is entered, so every launch before that ends the match again.
    Dictionary* saved = doesFileExist(FileName::kPartialMatchData, true, true)
                            ? parseJSONFileAsDict(FileName::kPartialMatchData, FileName::kPartialMatchData)
                            : nullptr;
    // The first time a saved match ends the flag is missing, so energy is deducted and the flag
    // written. When the same match ends again after a new launch, the flag is found and nothing is
    // taken. Without a saved match there is nowhere to keep the flag, and energy is simply
    // deducted.
    if (FieldReader(saved).flag(kEnergyChargedKey)) return;
    m_fnDeductEnergy();
    if (saved) saveAsJson(FieldWriter(saved).field(kEnergyChargedKey, true).dictionary(), FileName::kPartialMatchData);
}

// After this updateDivisionAfterMatchEnd finds no result and only logs an error, until another
// match of the player's ends.
void MOXDivisionController::destroyMatchEndData() {
    m_ptrKeptResult = nullptr;
    m_ptrPostMatchModel = nullptr;
}

void MOXDivisionController::updateDivisionAfterMatchEnd() {
    // Taking the result out of the member means that a second call cannot enter it twice, while
    // the local reference keeps it alive to the end of the method.
    const Ref<MatchEndData> result = std::exchange(m_ptrKeptResult, nullptr);
    if (!result) {
        engine::log(
            "ERROR: MOXDivisionController::updateDivisionAfterMatchEnd failed to find the MatchEndData model of the "
            "last played match.\n");
        return;
    }
    // Covers the player's result and the computer matches that follow it. If either step fails,
    // the method returns without opening the post-match screens.
    SaveTransaction round;
    if (!recordResult(*result) || !divisionLoop()) return;
    // Ended by hand, because the callback below opens screens and must not run inside the
    // transaction.
    round.end();
    m_fnPostMatchUI(std::exchange(m_ptrPostMatchModel, nullptr));
}

// Enters the player's results and those of computer matches alike. The checks come before any
// change, so a refused result leaves statistics, points and fixture as they were.
bool MOXDivisionController::recordResult(MatchEndData& a_result) {
    if (!currentFixture().exists() || !a_result.getManOfTheMatch()) {
        engine::log("ERROR: MOXDivisionController::updateDivisionAfterMatchEnd received an incomplete result.");
        return false;
    }
    const Team& first = *a_result.getUserTeam();
    const Team& second = *a_result.getOppositionTeam();
    const bool isUserMatch = a_result.isUserMatch();
    // Must come before recordWinner, because it asks isFinal about the current index. It is called
    // for pool matches too, and then only resets the captain's season result.
    if (isUserMatch) recordCaptainsKnockoutResult(a_result);
    updatePlayerStatsOfTeam(first, a_result.getManOfTheMatch());
    updatePlayerStatsOfTeam(second, a_result.getManOfTheMatch());
    if (m_ptrGoals) m_ptrGoals->setMatchEndDataForCalculation(&a_result);

    if (a_result.didUserTeamWin())
        recordWinner(*first.getTeamDataModel(), *second.getTeamDataModel());
    else
        recordWinner(*second.getTeamDataModel(), *first.getTeamDataModel());

    if (isUserMatch) {
        eventLogger().logUserProgressEvent(m_ptrUser->getUserDataModel()->getGamePlayTimer() / kSecondsPerMinute);
        m_fnUpdateStatesOnMatchEnd();
    }
    // Saved after recordWinner, so that the points and the winner of the fixture are included. The
    // user data goes along only after the player's own match.
    m_fnSaveActiveData(isUserMatch);
    return true;
}

void MOXDivisionController::recordCaptainsKnockoutResult(MatchEndData& a_result) {
    const MOXUserData& user = *m_ptrUser->getUserDataModel();
    const bool won = a_result.didUserTeamWin();
    recordCaptainsSeasonResult(won);
    if (!isFinal()) return;
    if (!won) {
        dispatchGoalEvents(GoalId::kFinalLost, EventName::kBookmakerGoal);
    } else if (division().getDivisionLevel() == MOXDivisionData::kTopLevel) {
        dispatchGoalEvents(GoalId::kTopDivisionWon, EventName::kBookmakerGoal);
        logTitleWonWithSpecialBat(user, a_result);
    }
}

// Each match of the player's overwrites the last value. A lost semi-final leaves "semi_final", and
// a final then replaces it with "winner" or "runner_up". Pool and relegation matches write an
// empty text.
void MOXDivisionController::recordCaptainsSeasonResult(bool a_bWon) {
    SeasonStatsModel* season = m_ptrUser->getUserDataModel()->getCaptainsData()->getPlayerStatsForDivision();
    if (!season) return;
    if (isFinal())
        season->setSeasonResult(a_bWon ? "winner" : "runner_up");
    else
        season->setSeasonResult(m_eState == DivisionState::SemiFinals ? "semi_final" : "");
}

// Unlike a played match, a forfeit is not kept for a second step: it is entered at once and the
// season plays on.
void MOXDivisionController::matchForfeitedEventListener(MatchEndData* a_ptrResult) {
    if (!a_ptrResult || !currentFixture().exists()) {
        engine::log(
            "ERROR: MOXDivisionController::matchForfeitedEventListener failed to get the TeamData model for the AI "
            "team from the MatchEndData");
        return;
    }
    // The forfeited match may be a rematch, and the first attempt must not be shown or paid.
    destroyMatchEndData();
    SaveTransaction round;
    deleteFileAtWritablePath(FileName::kMatchRewards, true);
    recordForfeit(*a_ptrResult);
    if (!divisionLoop()) return;
    // As after a played match, the transaction has to end before the screens open.
    round.end();
    m_fnPostMatchUI(nullptr);
}

// Only the opposition's players get statistics, and there is no man of the match. isFinal has to
// be asked before recordWinner moves the index.
void MOXDivisionController::recordForfeit(MatchEndData& a_result) {
    const Team& opposition = *a_result.getOppositionTeam();
    // A forfeit ends the season's run as a loss does: without it a forfeited final kept "semi_final" as its result.
    recordCaptainsSeasonResult(false);
    updatePlayerStatsOfTeam(opposition, nullptr);
    if (m_ptrGoals) m_ptrGoals->setMatchEndDataForCalculation(&a_result);
    if (isFinal()) dispatchGoalEvents(GoalId::kFinalLost, EventName::kBookmakerGoal);
    recordWinner(*opposition.getTeamDataModel(), *a_result.getUserTeam()->getTeamDataModel());
    m_fnUpdateStatesOnMatchEnd();
    m_fnDeductEnergy();
    m_fnSaveActiveData(true);
}

// Both teams count the match, in every stage. The fixture is written last, since that step moves
// the season on to the next one.
void MOXDivisionController::recordWinner(CTeamData& a_winner, CTeamData& a_loser) {
    if (m_eState == DivisionState::Pool) a_winner.incrementDivisionPoints(kPointsForPoolWin);
    a_winner.incrementMatchesPlayed();
    a_loser.incrementMatchesPlayed();
    setWinningTeamIdInDivisionData(a_winner.getTeamId());
}

void MOXDivisionController::setWinningTeamIdInDivisionData(const std::string& a_strTeamId) {
    // The winner must be set before the index moves, because currentFixture looks the match up by
    // that index.
    currentFixture().setWinnerId(a_strTeamId);
    ++m_iMatchIndex;
    // divisionLoop counts this down again, one step for each result.
    ++m_iResultsThisRound;
}
