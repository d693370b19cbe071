/*
 * Starts the shell and brings the saved game into memory, at launch and whenever it must be read
 * again. initializeShellController first repairs what an interrupted save left, then calls
 * loadGame, and only after that starts the services that read the loaded data. loadGame is shared
 * by every path: it falls back from the whole game to the career without its season and then to a
 * new career, and its callers stop when it returns false. reopenFromSaves and
 * resetDataInShellController close the overlays, load again and choose an opening screen from the
 * result.
 */
#include "shell/KZShellController.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXIAPUpsellData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/records/MOXUserData.h"
#include "economy/store/MOXBuyCurrencyLayer.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXBottomHUD.h"
#include "framework/hud/MOXCurrencyHUDController.h"
#include "framework/screens/MOXShellBGScene.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/MOXMatchController.h"
#include "services/host/Helper.h"
#include "services/social/SocialManager.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"
#include "services/web/MOXGameDataUtility.h"
#include "shell/OpeningScreen.h"
#include "shell/SaveRecovery.h"
#include "shell/ShellGameData.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

using LoadResult = ShellGameData::LoadResult;

constexpr const char* kDamagedSeasonText =
    "Your current season could not be read, so it will start again. Your career is safe.";
constexpr const char* kDamagedCareerText =
    "Your saved game could not be read, so a new one has been started. The old files have been kept.";

constexpr const char* kNoDivisionControllerLine =
    "FATAL ERROR: KZShellController::initializeShellController failed to initialize the MOXDivisionController";

// Reading the data and building the season's controller can fail separately. A season that loads
// but cannot be set up is reported as SeasonDamaged too, so loadGame handles both failures in the
// same way.
LoadResult loadAndResumeSeason(ShellGameData& a_data, const std::string& a_strLaunchKey) {
    const LoadResult result = a_data.initializeGameData(a_strLaunchKey);
    if (result != LoadResult::Loaded) return result;
    // A new career, and one between two seasons, has no season to resume. Nothing is wrong, but the line is written
    // all the same, as on every launch without a season engine.
    if (!a_data.activeGame) {
        engine::log("%s", kNoDivisionControllerLine);
        return result;
    }
    if (a_data.setupMOXDivisionController()) return result;
    engine::log("%s", kNoDivisionControllerLine);
    return LoadResult::SeasonDamaged;
}

/// Without a season, forgets whatever still speaks of one, so that the next starts from its beginning.
void forgetLostSeason(ShellGameData& a_data) {
    // With a season in memory there is nothing to forget, so in the usual launch this returns here
    // and opens no transaction.
    if (a_data.activeGame) return;
    SaveTransaction transaction;
    for (const char* name : {FileName::kPartialMatchData, FileName::kMatchRewards})
        if (doesFileExist(name, true, true)) deleteFileAtWritablePath(name, true);
    // The comparison relies on the states being declared in order of progress. Those strictly
    // between the two bounds go back to the chosen team, so that startFirstMatch can build the
    // season again; earlier and later states stay as they are.
    if (a_data.firstRunState() > FirstRunState::TeamSelected &&
        a_data.firstRunState() < FirstRunState::FirstDivisionEnded)
        a_data.firstRun->userTeamSelected();
    // Either sign shows that the profile still carries a season. With 0 pool matches and no
    // special players, it is left alone and not saved.
    if (a_data.profile().getPoolMatchesPlayed() > 0 || !a_data.profile().getSpecialPlayerIDsList().empty()) {
        a_data.profile().abandonSeason();
        a_data.user->saveUserData();
    }
}

} // namespace

bool KZShellController::initializeShellController() {
    const auto now = static_cast<long>(engine::clock().seconds());
    // The launch time in whole seconds, kept as text. loadGame passes this same key to each of its
    // attempts, and to those of a later reopening as well.
    state().launchKey = std::to_string(now);
    engine::log("time at launch: %ld", now);
    engine::log("time at launch: %s", state().launchKey.c_str());

    initDataBackupController();
    initFirstRunProcessController();
    // Needs the first-run controller from the line before, and must come ahead of loadGame so that
    // the load reads files already put right.
    recoverFromInconsistentState(*data().firstRun);
    initUIOverlaysManager();
    ScreenState::getInstance()->setDefaultSettings();
    // The steps after this use loaded data: loadProductBundleIdsForIAP, for one, dereferences the
    // upsells. On failure loadGame has already shown its message.
    if (!loadGame()) return false;

    initMOXGameDataUtility();
    loadSoundEffects();
    loadProductBundleIdsForIAP();
    initBlockchainAccountController();
    SocialManager::sharedHelper()->setLoaderScreenCallback(screens().loader);
    listenToEvents();
    return true;
}

// Wires up two ways into a restore: the backup controller asks the player through a popup, while
// the match controller starts the routine directly and gets its result.
void KZShellController::initDataBackupController() {
    state().backup.initializeDataBackupController([this] { displayRestoreDataPopup(); });
    MOXMatchController::getInstance()->setStartRestoreDataFromEngineCallback(
        [this] { return startRestoreDataRoutine(); });
}

void KZShellController::initFirstRunProcessController() {
    // Shares the common controller's object instead of making one, which is why loadGame
    // overwrites it in place when a career is lost.
    data().firstRun = KZCommonController::getInstance()->getFirstRunProcessController();
}

void KZShellController::initUIOverlaysManager() {
    state().overlays = UIOverlaysManager::create();
}

void KZShellController::initMOXGameDataUtility() {
    state().remoteData = std::make_unique<MOXGameDataUtility>();
    state().remoteData->initializeMOXGameDataUtility();
    state().remoteData->scheduleGameDataUpdate();
}

void KZShellController::loadSoundEffects() {
    KZSoundManager::sharedManager()->preloadAllSoundEffects();
    state().appLoading = false;
}

void KZShellController::initBlockchainAccountController() {
    BlockchainAccountController::getInstance()->initialize([this] { displayBlockchainUI(); });
}

/// Goes on with the most that can be kept: everything, or the career without its season, or nothing.
bool KZShellController::loadGame() {
    // Text for the greatest loss met so far; null means nothing was lost. It is shown only after a
    // load has succeeded, and the career's text overwrites the season's, so the player gets one
    // message.
    const char* damage = nullptr;
    LoadResult result = loadAndResumeSeason(data(), state().launchKey);
    if (result == LoadResult::SeasonDamaged) {
        damage = kDamagedSeasonText;
        setSeasonAside();
        result = loadAndResumeSeason(data(), state().launchKey);
    }
    // A separate test and not an else, because the second attempt, made without the season, may
    // itself find the career damaged. At worst the game is loaded three times.
    if (result == LoadResult::CareerDamaged) {
        damage = kDamagedCareerText;
        // The first-run progress is reset along with the files; otherwise the new career would
        // begin with the progress of the lost one.
        setCareerAside();
        *data().firstRun = MOXFirstRunProcessController();
        result = loadAndResumeSeason(data(), state().launchKey);
    }
    // What decides is whether data is in memory, not the result of the last attempt.
    if (!data().isLoaded()) {
        engine::log("FATAL ERROR: KZShellController::initializeShellController failed to initialize game data!");
        showMessageBox("The game's own files could not be read. Please install it again.", "Error",
                       {{"Quit", [] { KZ::Helper::getInstance()->forceQuitGame(); }}});
        return false;
    }
    if (damage) tellOfDamagedSave(damage);
    forgetLostSeason(data());
    initializeHUDControllers();
    return true;
}

void KZShellController::initializeHUDControllers() {
    // The bottom HUD is made once and asks the controller for its conditions. The currency HUD is
    // bound to the user's currency data, so it is made anew after each load.
    if (!state().bottomHUD)
        state().bottomHUD = MOXBottomHUD::create(
            screens().nav, [this](HUDIndicatorType a_eType) { return checkIfIndicatorConditionsMetForType(a_eType); });
    state().currencyHUD = MOXCurrencyHUDController::create(screens().nav, data().user->getUserCurrencyData());
}

void KZShellController::listenToEvents() {
    // Keeps what listen returns in the state. The handlers capture the controller and must not run
    // after it is gone. Only initializeShellController calls this; doing so on each reload would
    // make one event run its handler several times.
    const auto on = [this](const char* a_strEvent, EventHandler a_handler) {
        state().listeners.push_back(events().listen(a_strEvent, std::move(a_handler)));
    };
    on(EventName::kWelcomeBackBonus, [this] {
        // With no screen to show it over, the gift stays due until the next opening screen; and so it does while a
        // reward's collection holds back the profile's saves, which its payment must go with.
        if (state().openingScreen == e_ScreenName::None && !ScreenState::getInstance()->getIsMatchInProgress() &&
            !KZCommonController::getInstance()->getDoNotSaveUserDataFlag())
            displayWelcomeBackLayer();
    });
    on(EventName::kInterstitialDidAppear, [this] { removeLoaderScreen(); });
    // The loader must go on failure as well as on success, or it would stay in front of the player
    // when no interstitial comes.
    on(EventName::kInterstitialDidFailToLoad, [this] {
        removeLoaderScreen();
        ScreenState::getInstance()->setIsInterstitialLoaded(false);
    });
    on(EventName::kInterstitialDidLoad, [] { ScreenState::getInstance()->setIsInterstitialLoaded(true); });
    on(EventName::kGameDataUpdateCompleted, [this] { gameDataUpdatedEvent(); });
    on(EventName::kAppWillEnterForeground, [this] { appWillEnterForegroundCallback(); });
    on(EventName::kDailyBonusAvailable, [this] { showDailyRewardPopUpIfAvailable(); });
    on(EventName::kDeepLinkActionReceived, [this] { handleDeepLinkAction(); });
}

void KZShellController::loadProductBundleIdsForIAP() const {
    auto* store = KZ::Purchases::getInstance();
    std::vector<std::string> productIds;
    // Currency data may be absent, and then only the upsell offers supply product IDs.
    if (data().currency) {
        for (const auto& bundle : data().currency->getZeltoTokensBundlesList()) {
            engine::log("bundleIAP Link: %s", bundle->getBundleIAPLink().c_str());
            productIds.push_back(store->getProductStoreId(bundle->getBundleIAPLink()));
        }
    }
    for (const auto& offer : data().upsells->getIAPUpsellsDataList())
        productIds.push_back(store->getProductStoreId(offer->getIAPUpsellProductID()));
    store->setProductIDs(productIds);
    // Offline, the IDs stay set in the store but no request goes out.
    if (!KZ::Helper::getInstance()->isInternetConnected()) return;
    // The delegate is set before the request, so that the answer finds its receiver.
    store->setDelegate(KZPurchaseManager::sharedManager());
    store->requestProducts();
}

// Clears the marks of the former game before loading: the block on saving the user's data, the
// recovery state, and the first run, which counts as over for the game about to be loaded. Only a
// damaged career, inside loadGame, sets the first run back to its start.
bool KZShellController::resetGameData() {
    KZCommonController::getInstance()->setDoNotSaveUserDataFlag(false);
    storeRecoveryState(RecoveryState::Valid);
    data().firstRun->firstRunEnded();
    return loadGame();
}

// Starts again from the files on disk without leaving the app, and is what "Try Again" runs after
// setupNewDivision fails. The SettingUpDivision state left by that failure is what
// recoverFromInconsistentState then acts on.
void KZShellController::reopenFromSaves() {
    screens().stack()->closeAllOverlays();
    handleHUDsVisibility(false, false, true, true, e_ScreenName::None);
    // Dropped before the load, since it was built from the match data that is about to be
    // replaced.
    state().postMatch = nullptr;
    recoverFromInconsistentState(*data().firstRun);
    if (!loadGame()) return;

    MOXMatchController::getInstance()->setupGameplayTimer();
    // Chosen after loadGame, because the choice rests on the data just loaded.
    const e_ScreenName opening = chooseOpeningScreen(LaunchFacts::of(*this));
    director().replaceScene(MOXShellBGScene::createScene(opening));
    // startUIFlow takes the screen from the state, so it must be stored first. Going that way also
    // keeps the rule that an open restore popup defers the opening.
    state().openingScreen = opening;
    startUIFlow();
}

// Differs from reopenFromSaves in that it repairs nothing, since resetGameData declares the state
// valid, keeps the present scene, and calls startShellUIFlow directly, so an open restore popup
// does not hold it back.
void KZShellController::resetDataInShellController() {
    screens().stack()->closeAllOverlays();
    handleHUDsVisibility(false, false, true, true, e_ScreenName::None);
    state().postMatch = nullptr;
    // Drops an opening screen still pending from the former data, so that a later startUIFlow does
    // not open it.
    state().openingScreen = e_ScreenName::None;
    if (!resetGameData()) return;

    MOXMatchController::getInstance()->setupGameplayTimer();
    startShellUIFlow(chooseOpeningScreen(LaunchFacts::of(*this)));
    // Reached only when the load succeeded; after a failed one the account stays logged in.
    BlockchainAccountController::getInstance()->logout();
}
