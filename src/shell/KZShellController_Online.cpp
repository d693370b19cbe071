/*
 * Ties the shell to backup and restore, the promotion managers and the BAT popups. During a match
 * the shell does not open these popups itself but passes the request on as an event. A restore
 * leaves a running match first and then shows a loading layer; when game data has been updated,
 * the managers are built again from the files on disk.
 */
#include "shell/KZShellController.h"

#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "services/backup/MOXBackupDataLoadingLayer.h"
#include "services/backup/MOXRestoreDataPopup.h"
#include "services/host/Helper.h"
#include "services/promotions/CrossPromoManager.h"
#include "services/promotions/RatingsPromptManager.h"
#include "services/special_bat/BatPopups.h"
#include "shell/OpeningScreen.h"
#include "shell/ShellState.h"

using namespace engine;

void KZShellController::displayRestoreDataPopup() {
    if (!data().isLoaded()) return;
    if (ScreenState::getInstance()->getIsMatchInProgress())
        return events().dispatch(EventName::kShowRestorePopupEngine);
    auto* popup = MOXRestoreDataPopup::create(screens().nav, screens().hud, state().backup.getFirebaseUserID());
    // Records whether a popup was really created, so a failed creation does not count as an open
    // one.
    state().restorePopupOpen = popup != nullptr;
    screens().interrupt(popup);
    screens().showHelp(popup);
}

bool KZShellController::startRestoreDataRoutine() {
    // Tried before anything else changes: if the backup service does not start, a running match is
    // left alone.
    if (!state().backup.startRestoreRoutine()) return false;
    if (ScreenState::getInstance()->getIsMatchInProgress()) {
        returnToShellScene();
        // Should the restore fail, the game opens again as it would after a launch.
        setOpeningScreenName(chooseOpeningScreen(LaunchFacts::of(*this)));
        // Marks that the opening screen has been chosen but not opened yet, since the loading
        // layer comes first.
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
    // A manager is replaced only when its file exists; otherwise the earlier one stays, or the
    // null that shouldDisplayRatingsPrompt() tests for. The assignment destroys the old manager,
    // so no pointer to it may be kept across this call.
    if (doesFileExist(FileName::kRatings, true, false)) state().ratings = std::make_unique<RatingsPromptManager>();
    if (doesFileExist(FileName::kPromos, true, false)) state().crossPromos = std::make_unique<CrossPromoManager>();
}

void KZShellController::displayBlockchainUI() {
    engine::log("KZShellController: displayBlockchainUI called");
    const ScreenState& screenState = *ScreenState::getInstance();
    if (screenState.getIsMatchInProgress()) return events().dispatch(EventName::kShowBlockchainPopupEngine);
    // While an ad is on screen, or before the data is loaded, the request is dropped and not
    // queued. takeDueBatPopup() is not reached then, so no popup is taken.
    if (screenState.getIsAdPlaying() || screenState.getIsCrossPromoAdDisplayed() || !data().isLoaded()) return;
    if (auto* popup = takeDueBatPopup(data().profile(), screens().nav, screens().hud)) screens().interrupt(popup);
}
