/*
 * Covers the shell's dealings with the running app: the HUD bars, the loader, menu music, the
 * return to the foreground, reminders and quitting. The methods keep nothing of their own; they
 * reach bars, timers and game data through state() and data(), and several test for a missing
 * object or unloaded data before going on. The loader is found again by its node name and not
 * through a stored pointer, so adding and removing it can be repeated in any order.
 */
#include "shell/KZShellController.h"

#include "app/MOXApplication.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/MOXUserData.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "framework/hud/MOXBottomHUD.h"
#include "framework/hud/MOXCurrencyHUDController.h"
#include "framework/screens/KZLoaderScreen.h"
#include "framework/screens/UIOverlaysManager.h"
#include "services/host/Helper.h"
#include "services/host/LocalNotification.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/Reminders.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

constexpr const char* kLoaderName = "loader_layer";
// One below the largest int, so the loader sorts above siblings with ordinary z values and a
// single value is still left over it.
constexpr int kLoaderZ = std::numeric_limits<int>::max() - 1;
constexpr float kMusicFadeSeconds = 2.0F;

} // namespace

// Each bar is handled on its own, and a bar that does not exist is passed over. The store and
// settings flags count only when a_bCurrencyHUD is true, and a_eScreen only when a_bBottomHUD is.
// startMatch(), for example, passes false, false, true, true, None, which just hides both bars.
void KZShellController::handleHUDsVisibility(bool a_bCurrencyHUD, bool a_bBottomHUD, bool a_bStoreButton,
                                             bool a_bSettingsButton, e_ScreenName a_eScreen) {
    if (MOXBottomHUD* bar = state().bottomHUD) {
        if (a_bBottomHUD)
            bar->showBottomHUD(a_eScreen);
        else
            bar->hideBottomHUD();
    }
    if (MOXCurrencyHUDController* bar = state().currencyHUD) {
        if (a_bCurrencyHUD)
            bar->showCurrencyHUD(a_bStoreButton, a_bSettingsButton);
        else
            bar->hideCurrencyHUD();
    }
}

bool KZShellController::checkIfIndicatorConditionsMetForType(HUDIndicatorType a_eType) const {
    // Other indicator types give false, as does a missing goals controller. One completed goal
    // among the three givers below is enough.
    if (a_eType != HUDIndicatorType::GoalsAchieved || !data().goals) return false;
    return std::ranges::any_of(
        std::array{GoalType::Owner, GoalType::Bookmaker, GoalType::AllStar}, [this](auto a_eGiver) {
            return data().goals->getGoalStateForRunningGoalType(a_eGiver) == kMissionGoalState::Completed;
        });
}

void KZShellController::addLoaderScreen() {
    Node* scene = director().scene();
    // The name check keeps a second call from stacking another loader, so one removal is enough to
    // clear it.
    if (!scene || scene->child(kLoaderName)) return;
    Node* loader = KZLoaderScreen::create();
    loader->setName(kLoaderName);
    scene->addChild(loader, kLoaderZ);
}

void KZShellController::removeLoaderScreen() {
    const Node* scene = director().scene();
    // A missing scene and a missing loader both end in nothing to do, so this may be called
    // without an earlier add.
    if (Node* loader = scene ? scene->child(kLoaderName) : nullptr) loader->removeFromParent();
}

void KZShellController::setLoaderScreenVisibility(bool a_bVisible) {
    a_bVisible ? addLoaderScreen() : removeLoaderScreen();
}

void KZShellController::playBackgroundMusic() {
    // The conditions sit inside the callback, so they are read when the timer runs. A match that
    // starts after this call but before then still keeps the menu music from playing.
    state().timers.once("music", 0, [] {
        if (settings().flag(SettingKey::kIsMusic, true) && !ScreenState::getInstance()->getIsMatchInProgress())
            KZSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", kMusicFadeSeconds);
    });
}

void KZShellController::appWillEnterForegroundCallback() {
    // isLoaded() has to be tested first, as it guards the use of firstRun and profile(). A daily
    // reward that is still pending is left as it is and not worked out anew.
    if (data().isLoaded() && data().firstRun->isFirstRunComplete() && !data().profile().getPendingDailyReward())
        data().bonus->calculateRewardData();
    BlockchainAccountController::getInstance()->requestBatData();
}

void KZShellController::scheduleLocalNotificationForInactiveUsers(const std::string& a_strTag) {
    if (!data().isLoaded()) return;
    if (a_strTag == MOXEnergySystemController::kNotificationTag && data().energy) {
        data().energy->scheduleLocalNotification();
    } else if (a_strTag == Reminder::kBonusTag && data().firstRun->getIsFirstBonusCollected()) {
        // The stored time is absolute, so the present time is taken off to get a delay: a reminder
        // due at 5000 with the clock at 1400 is shown after 3600 seconds.
        const auto delay = data().profile().getDailyRewardCollectionReminderTimeStamp() - engine::clock().seconds();
        // Cancelled first so that scheduling again replaces the earlier reminder and does not add
        // a second one.
        LocalNotification::cancel(a_strTag);
        LocalNotification::show("Come back to collect a reward!", delay, a_strTag, LocalNotification::kSound);
    }
}

bool KZShellController::shareSocialLayerCallback(Node* a_ptrLayer, std::function<void()> a_notSaved) {
    return data().user->shareSocialLayer(a_ptrLayer, std::move(a_notSaved));
}

void KZShellController::updateUserGoalCallback(GoalType a_eType) {
    if (data().goals) data().goals->updateActiveGoalForGoalType(a_eType);
}

void KZShellController::quitGame() {
    // Saving and scheduling come before forceQuitGame(), since nothing placed after the quit can
    // be counted on to run.
    MOXApplication::saveDataForBackground();
    MOXApplication::updateStateForBackground();
    MOXApplication::scheduleAllLocalNotifications();
    KZ::Helper::getInstance()->forceQuitGame();
}

void KZShellController::printUIStack() const {
    constexpr const char* kRule = "--------------------------------------------------------";
    engine::log("%s", kRule);
    engine::log("DEBUG LOG : UI Overlays stack");
    int position = 0;
    for (const auto& overlay : screens().stack()->getOverLayArray())
        engine::log("%d, %s", ++position, screenTypeToString(overlay->getScreenName()).c_str());
    engine::log("%s", kRule);
}
