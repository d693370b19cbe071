/*
 * Keeps the user's record of the special bat, and puts up two popups over the match: one about the
 * bat and one about restoring saved data. Each popup first pauses the match through
 * pauseButtonPressed, is added at the popup level, where onKeyReleased looks for it, and removes
 * itself through its callback. Closing a popup does not resume play, so the pause menu is still
 * there beneath it.
 */
#include "data/records/MOXUserData.h"
#include "framework/ScreenName.h"
#include "match/MatchAnalytics.h"
#include "match/scene/GamePlayInternals.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/MOXRestoreDataPopup.h"
#include "services/special_bat/BatPopups.h"
#include "services/special_bat/BlockchainAccountController.h"

using namespace engine;
using namespace MatchScene;

namespace {

const char* describePlayMode(innings_type a_eType) {
    // A type that is neither manual nor simulated is logged as a single space.
    if (a_eType == innings_type::Manual) return "UserManual";
    return a_eType == innings_type::Simulated ? "UserFastTrack" : " ";
}

} // namespace

void GamePlay::logUserCaptainBattingWithSpecialBatEvent() const {
    const CPlayerData* striker = people().getOnStrikeBatsman()->getPlayerDataModel();
    const CPlayerData* captain = match().getUserTeam()->getTeamDataModel()->getTeamCaptain();
    MOXUserData* user = findUserRecord();
    // The null checks stand first, so the captain is not read when missing. Nothing is logged or
    // counted unless the striker is the user's captain and his bat has a valid id.
    if (!user || !captain || striker->getPlayerID() != captain->getPlayerID() ||
        !BlockchainAccountController::isValidBlockchainBatId(std::to_string(striker->getBatId())))
        return;

    eventLogger().logSBUserCaptainBattingWithSpecialBatEvent(
        describePlayMode(controller().getInningsType()), getBallResultForLastBall(), captain->getPlayerName(),
        user->getBatName(), user->getBatItemId(), user->getBatTypeId(), user->getBatWalletAdress());
    // kWicket marks a dismissal and is no number of runs, so it must stay out of the total. A four
    // adds 4 runs, one ball and one four; a wicket adds just the ball.
    if (m_iBallResult != kWicket) user->setBSRunsHit(user->getBSRunsHit() + m_iBallResult);
    user->setBSBallsFaced(user->getBSBallsFaced() + 1);
    user->setBSLastUsed(engine::clock().seconds());
    if (m_iBallResult == 6) user->setBSSixesHit(user->getBSSixesHit() + 1);
    if (m_iBallResult == 4) user->setBSFoursHit(user->getBSFoursHit() + 1);
}

std::string GamePlay::getBallResultForLastBall() const {
    return describeBallResult(m_iBallResult);
}

void GamePlay::displayBlockchainUI() {
    engine::log("GamePlay: displayBlockchainUI called");
    // Does nothing if the match is already paused or cannot be paused, and the popup is added all
    // the same.
    pauseButtonPressed();
    const auto close = [this](UIOverlay* a_ptrPopup, e_ScreenName, Object*) {
        blockchainUIPopupBtnCallback(a_ptrPopup);
    };
    if (MOXUserData* user = findUserRecord()) addChild(takeDueBatPopup(*user, close, nullptr), SceneZ::kPopup);
}

void GamePlay::blockchainUIPopupBtnCallback(UIOverlay* a_ptrPopup) {
    // The bat may have changed while the popup was up, so the batsman is dressed again. A popup
    // can also close before the scene is set up or with nobody on strike, hence the checks.
    if (m_bSetUp && people().getOnStrikeBatsman()) m_ptrBatsman->updateBatsmanColorAndItems();
    a_ptrPopup->removeFromParent();
}

void GamePlay::displayRestoreDataPopupEvent() {
    pauseButtonPressed();
    // Passes on which screen the user chose, since the answer decides whether play stops.
    const auto answer = [this](UIOverlay* a_ptrPopup, e_ScreenName a_eTarget, Object*) {
        restoreGamePopupBtnCallback(a_ptrPopup, a_eTarget);
    };
    addChild(MOXRestoreDataPopup::create(answer, nullptr, ""), SceneZ::kPopup);
}

void GamePlay::restoreGamePopupBtnCallback(UIOverlay* a_ptrPopup, e_ScreenName a_eTarget) {
    a_ptrPopup->removeFromParent();
    // The conditions below run in order: the restore starts only if the user chose it and a
    // callback is set, since calling an empty std::function throws. Play stops only if that call
    // returns true.
    const std::function<bool()>& startRestore = controller().getStartRestoreDataFromEngineCallback();
    // When the restore cannot start, the match goes on.
    if (a_eTarget == e_ScreenName::BackupDataLoading && startRestore && startRestore()) stopPlay();
}
