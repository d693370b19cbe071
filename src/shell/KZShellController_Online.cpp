#include "shell/KZShellController.h"

#include "data/records/CPlayerData.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/MOXBackupDataLoadingLayer.h"
#include "services/backup/MOXRestoreDataPopup.h"
#include "services/host/GameServices.h"
#include "services/host/Helper.h"
#include "services/promotions/CrossPromoManager.h"
#include "services/promotions/RatingsPromptManager.h"
#include "services/special_bat/BatPopupState.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/special_bat/BlockchainBatPopupLayer.h"
#include "services/special_bat/BlockchainInfoPopupLayer.h"
#include "shell/OpeningScreen.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

void logBatCheck(e_SpeciBatCheckResult a_eResult, const std::string& a_strItemId) {
    eventLogger().logSBCheckResultEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(), a_eResult,
                                        a_strItemId);
}

void markBatPopupShown(MOXUserData& a_profile, BatPopupState a_eShown) {
    a_profile.setBatPopupState(a_eShown);
    events().dispatch(EventName::kSaveUserData);
}

} // namespace

void KZShellController::displayRestoreDataPopup() {
    if (!data().isLoaded()) return;
    if (ScreenState::getInstance()->getIsMatchInProgress())
        return events().dispatch(EventName::kShowRestorePopupEngine);
    auto* popup = MOXRestoreDataPopup::create(screens().nav, screens().hud, state().backup.getFirebaseUserID());
    state().restorePopupOpen = popup != nullptr;
    screens().interrupt(popup);
    screens().showHelp(popup);
}

bool KZShellController::startRestoreDataRoutine() {
    if (!state().backup.startRestoreRoutine()) return false;
    if (ScreenState::getInstance()->getIsMatchInProgress()) {
        returnToShellScene();
        // Should the restore fail, the game opens again as it would after a launch.
        setOpeningScreenName(chooseOpeningScreen(LaunchFacts::of(*this)));
        state().openingDeferred = true;
    }
    auto* screen = MOXBackupDataLoadingLayer::create(screens().nav, screens().hud);
    if (screen) screen->setupLoaderSettings(state().backup.getStorageProgressModel());
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
    return true;
}

bool KZShellController::startBackupDataRoutine() {
    return state().backup.startBackupRoutine();
}

void KZShellController::gameDataUpdatedEvent() {
    settings().setText(SettingKey::kAppVersion, KZ::Helper::getInstance()->getVersionBuild());
    settings().flush();
    if (doesFileExist(FileName::kRatings, true, false)) state().ratings = std::make_unique<RatingsPromptManager>();
    if (doesFileExist(FileName::kPromos, true, false)) state().crossPromos = std::make_unique<CrossPromoManager>();
}

void KZShellController::displayBlockchainUI() {
    engine::log("KZShellController: displayBlockchainUI called");
    const ScreenState& screenState = *ScreenState::getInstance();
    if (screenState.getIsMatchInProgress()) return events().dispatch(EventName::kShowBlockchainPopupEngine);
    if (screenState.getIsAdPlaying() || screenState.getIsCrossPromoAdDisplayed() || !data().isLoaded()) return;
    switch (data().profile().getBatPopupState()) {
        case BatPopupState::NoBatDue: return displayBlockchainNoBatPopup();
        case BatPopupState::NewBatDue: return displayBlockchainBatPopup();
        case BatPopupState::RemovedDue: return displayBlockchainBatRemovedPopup();
        default: return;
    }
}

void KZShellController::displayBlockchainNoBatPopup() {
    auto* popup = BlockchainInfoPopupLayer::create(screens().nav, screens().hud);
    if (popup) popup->setupForNoBatPopup();
    screens().interrupt(popup);
    markBatPopupShown(data().profile(), BatPopupState::NoBatShown);
    logBatCheck(e_SpeciBatCheckResult::NotFound, "-1");
}

void KZShellController::displayBlockchainBatPopup() {
    const BlockchainAccountController& account = *BlockchainAccountController::getInstance();
    if (account.getBatId().empty()) {
        engine::log("FATAL ERROR : Bat Id is empty in displayBlockchainBatPopup");
        return;
    }
    screens().interrupt(BlockchainBatPopupLayer::create(screens().nav, screens().hud));
    data().captain()->setBatId(std::stoi(account.getBatId()));
    data().captain()->setBattingSkillModifier(account.getBatttingSkillModifier());
    MOXUserData& profile = data().profile();
    profile.setBatItemId(account.getItemId());
    profile.setBatTypeId(account.getTypeId());
    profile.setBatName(account.getBatName());
    profile.setBatWalletAdress(account.getWalletAdress());
    markBatPopupShown(profile, BatPopupState::NewBatShown);
    logBatCheck(e_SpeciBatCheckResult::Found, account.getItemId());
}

void KZShellController::displayBlockchainBatRemovedPopup() {
    auto* popup = BlockchainInfoPopupLayer::create(screens().nav, screens().hud);
    if (popup) popup->setupForSpecialBatRemoved();
    screens().interrupt(popup);
    logBatCheck(e_SpeciBatCheckResult::Removed, data().profile().getBatItemId());
    BlockchainAccountController::getInstance()->resetBatData();
    markBatPopupShown(data().profile(), BatPopupState::RemovedShown);
}
