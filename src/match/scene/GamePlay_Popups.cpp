#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/ScreenName.h"
#include "match/MatchAnalytics.h"
#include "match/scene/GamePlayInternals.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/MOXRestoreDataPopup.h"
#include "services/host/GameServices.h"
#include "services/special_bat/BatPopupState.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/special_bat/BlockchainBatPopupLayer.h"
#include "services/special_bat/BlockchainInfoPopupLayer.h"

using namespace engine;
using namespace MatchScene;

namespace {

const char* describePlayMode(innings_type a_eType) {
    if (a_eType == innings_type::Manual) return "UserManual";
    return a_eType == innings_type::Simulated ? "UserFastTrack" : " ";
}

void logCheckResult(e_SpeciBatCheckResult a_eResult, const std::string& a_strItemId) {
    eventLogger().logSBCheckResultEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(), a_eResult,
                                        a_strItemId);
}

void markPopupShown(MOXUserData& a_user, BatPopupState a_eState) {
    a_user.setBatPopupState(a_eState);
    events().dispatch(EventName::kSaveUserData);
}

} // namespace

void GamePlay::recordSpecialBatBall() const {
    const CPlayerData* striker = people().getOnStrikeBatsman()->getPlayerDataModel();
    const CPlayerData* captain = match().getUserTeam()->getTeamDataModel()->getTeamCaptain();
    MOXUserData* user = findUserRecord();
    if (!user || !captain || striker->getPlayerID() != captain->getPlayerID() ||
        !BlockchainAccountController::isValidBlockchainBatId(std::to_string(striker->getBatId())))
        return;

    eventLogger().logSBUserCaptainBattingWithSpecialBatEvent(
        describePlayMode(controller().getInningsType()), describeBallResult(m_iBallResult), captain->getPlayerName(),
        user->getBatName(), user->getBatItemId(), user->getBatTypeId(), user->getBatWalletAdress());
    if (m_iBallResult != kWicket) user->setBSRunsHit(user->getBSRunsHit() + m_iBallResult);
    user->setBSBallsFaced(user->getBSBallsFaced() + 1);
    user->setBSLastUsed(engine::clock().seconds());
    if (m_iBallResult == 6) user->setBSSixesHit(user->getBSSixesHit() + 1);
    if (m_iBallResult == 4) user->setBSFoursHit(user->getBSFoursHit() + 1);
}

void GamePlay::displayBlockchainUI() {
    engine::log("GamePlay: displayBlockchainUI called");
    pauseButtonPressed();
    const MOXUserData* user = findUserRecord();
    if (!user) return;
    switch (user->getBatPopupState()) {
        case BatPopupState::NewBatDue: displayBlockchainBatPopup(); break;
        case BatPopupState::NoBatDue: displayBlockchainInfoPopup(false); break;
        case BatPopupState::RemovedDue: displayBlockchainInfoPopup(true); break;
        default: break;
    }
}

void GamePlay::displayBlockchainBatPopup() {
    engine::log("displayBlockchainBatPopup called");
    const BlockchainAccountController& account = *BlockchainAccountController::getInstance();
    if (account.getBatId().empty()) {
        engine::log("FATAL ERROR : Bat Id is empty in displayBlockchainBatPopup");
        return;
    }
    const auto close = [this](UIOverlay* a_ptrPopup, e_ScreenName, Object*) {
        blockchainUIPopupBtnCallback(a_ptrPopup);
    };
    addChild(BlockchainBatPopupLayer::create(close, nullptr), SceneZ::kPopup);

    MOXUserData& user = *findUserRecord();
    user.getCaptainsData()->setBatId(std::stoi(account.getBatId()));
    user.getCaptainsData()->setBattingSkillModifier(account.getBatttingSkillModifier());
    user.setBatItemId(account.getItemId());
    user.setBatTypeId(account.getTypeId());
    user.setBatName(account.getBatName());
    markPopupShown(user, BatPopupState::NewBatShown);
    logCheckResult(e_SpeciBatCheckResult::Found, account.getItemId());
}

void GamePlay::displayBlockchainInfoPopup(bool a_bBatRemoved) {
    const auto close = [this](UIOverlay* a_ptrPopup, e_ScreenName, Object*) {
        blockchainUIPopupBtnCallback(a_ptrPopup);
    };
    auto* popup = BlockchainInfoPopupLayer::create(close, nullptr);
    if (!popup) return;
    addChild(popup, SceneZ::kPopup);

    MOXUserData& user = *findUserRecord();
    if (a_bBatRemoved) {
        popup->setupForSpecialBatRemoved();
        logCheckResult(e_SpeciBatCheckResult::Removed, user.getBatItemId());
        BlockchainAccountController::getInstance()->resetBatData();
        markPopupShown(user, BatPopupState::RemovedShown);
    } else {
        popup->setupForNoBatPopup();
        markPopupShown(user, BatPopupState::NoBatShown);
        logCheckResult(e_SpeciBatCheckResult::NotFound, "-1");
    }
}

void GamePlay::blockchainUIPopupBtnCallback(UIOverlay* a_ptrPopup) {
    if (m_bSetUp && people().getOnStrikeBatsman()) m_ptrBatsman->updateBatsmanColorAndItems();
    a_ptrPopup->removeFromParent();
}

void GamePlay::displayRestoreDataPopupEvent() {
    pauseButtonPressed();
    const auto answer = [this](UIOverlay* a_ptrPopup, e_ScreenName a_eTarget, Object*) {
        restoreGamePopupBtnCallback(a_ptrPopup, a_eTarget);
    };
    addChild(MOXRestoreDataPopup::create(answer, nullptr, ""), SceneZ::kPopup);
}

void GamePlay::restoreGamePopupBtnCallback(UIOverlay* a_ptrPopup, e_ScreenName a_eTarget) {
    a_ptrPopup->removeFromParent();
    const std::function<bool()>& startRestore = controller().getStartRestoreDataFromEngineCallback();
    // When the restore cannot start, the match goes on.
    if (a_eTarget == e_ScreenName::BackupDataLoading && startRestore && startRestore()) stopPlay();
}
