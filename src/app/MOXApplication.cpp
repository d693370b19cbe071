#include "app/MOXApplication.h"

#include "app/DisplayProfile.h"
#include "app/MOXSplashScreen.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXStaffData.h"
#include "data/staff/MOXStaffModel.h"
#include "data/staff/StaffMemberTag.h"
#include "economy/rewards/WelcomeBackGift.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXShellBGScene.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/MOXMatchController.h"
#include "match/delivery/HittingMatrix.h"
#include "services/analytics/KZEventLogger.h"
#include "services/cloud/Firebase.h"
#include "services/host/Helper.h"
#include "services/host/HostNotices.h"
#include "services/host/LocalNotification.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"
#include "shell/KZShellController.h"
#include "shell/OpeningScreen.h"
#include "shell/Reminders.h"
#include "shell/ShellState.h"
#include "social/Social.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

struct InactivityReminder {
    const char* tag;
    int days;
};
constexpr std::array<InactivityReminder, 2> kInactivityReminders{{{"inactive_7days", 7}, {"inactive_14days", 14}}};
constexpr const char* kInactivityMessage =
    "Your team needs you! Come back now and we will give you a special bonus to help you out..";
/// The shell knows whether and when these are due.
constexpr std::array kShellReminderTags{MOXEnergySystemController::kNotificationTag, Reminder::kBonusTag};

/// Null during the splash, when there is nothing to save yet.
KZShellController* loadedShell() {
    if (!KZShellController::hasInstance()) return nullptr;
    KZShellController* shell = KZShellController::getInstance();
    return shell->isGameLoaded() ? shell : nullptr;
}

void cancelInactivityReminders() {
    LocalNotification::resetAppBadgeCount();
    for (const auto& reminder : kInactivityReminders) LocalNotification::cancel(reminder.tag);
}

/// The files that the start sequence parses, all but the smallest: their parsing goes on behind the splash. A save is
/// read as the start reads it, its packaged copy standing in for one that the career lacks; one with neither is not.
void readStartUpFilesAhead() {
    for (const char* save :
         {FileName::kTeamData, FileName::kStarPlayerData, FileName::kActiveTeamsData, FileName::kUserTeam,
          FileName::kUserData, FileName::kStaffData, FileName::kDivisionData, FileName::kAppearanceData,
          FileName::kActiveGoalData, FileName::kGoalData, FileName::kActiveDailyBonusData, FileName::kDivisionActive,
          FileName::kSpineSlotAttachments, FileName::kSpineSlotColoring})
        if (doesFileExist(save, true, true) || doesFileExist(save, false, false)) prefetchTable(save, save);
    for (const char* table :
         {FileName::kScreenLayouts, FileName::kAutoPlayData, FileName::kHelpCopyData, FileName::kShotSounds,
          FileName::kBowlCodes, FileName::kBowlCodesZero, FileName::kCurrencyData, FileName::kDivisionDataParameters,
          FileName::kDivisionEnergySystemData})
        prefetchTable(table);
    HittingMatrix::prefetch();
}

/// The first screen's offers show the captain, once the wait screen has gone. Its pictures that depend on the career,
/// the division's title and the portraits of the staff who speak in the help, are decoded during the wait too: kept,
/// so that those that the first screen does not show wait until it is up.
void readFirstScreenAhead(const KZShellController& a_shell) {
    const ShellGameData& data = a_shell.state().data;
    if (const CPlayerData* captain = data.profile().getCaptainsData())
        MOXPlayerNode::readPicturesAhead(*captain, false, false);
    static const auto kCareers = std::make_shared<AssetGroup>();
    if (const MOXDivisionData* division = data.league->getDivisionDataForID(data.profile().getCurrentDivisionId()))
        assets().prefetch(kCareers, AssetKind::Picture, division->getDivisionImage() + ".png");
    if (const MOXStaffData* staff = data.staffData())
        for (StaffMemberTag role : {StaffMemberTag::Assistant, StaffMemberTag::Agent, StaffMemberTag::BattingCoach,
                                    StaffMemberTag::BowlingCoach, StaffMemberTag::FieldingCoach})
            if (const MOXStaffModel* member = staff->getCurrentMember(role))
                assets().prefetch(kCareers, AssetKind::Picture, member->getHelpImage());
}

void reportMusicCrash() {
    if (!doesFileExist(FileName::kMusicStacktrace, true, false)) return;
    engine::log("Found music_stacktrace.json, logging the music crash handled event");
    eventLogger().logMusicCrashHandledEvent();
    deleteFileAtWritablePath(FileName::kMusicStacktrace, true);
}

} // namespace

bool MOXApplication::launch() {
    finishInterruptedSave();
    social::network().init();
    listenToHostNotices();
    setResourceDirectoryPaths();
    // The splash's picture is decoded on a worker while the files are read. What the start reads ahead for screens
    // that may open later waits until the first screen is up, and so does the freeing of what it parses.
    assets().prefetch(std::make_shared<AssetGroup>(Priority::Now), AssetKind::Picture, MOXSplashScreen::kPicture);
    assets().setStarting(true);
    setParsedTreesKept(true);
    readStartUpFilesAhead();
    eventLogger().startFlurrySession("Analytics");
    director().replaceScene(MOXSplashScreen::createScene());
    cancelInactivityReminders();
    settings().flush();
    return true;
}

void MOXApplication::setResourceDirectoryPaths() {
    const DisplayProfile display = DisplayProfile::forFrame(director().frameSize());
    engine::log(display.highResolution ? "DEBUG: Framesize height is greater than 1920"
                                       : "DEBUG: Framesize height is less than 1920");
    ScreenState::getInstance()->setIsUsingHDAssets(display.highResolution);
    ScreenState::getInstance()->setIsIphoneX(display.tall);
    director().setContentScale(display.contentScale());
    director().setDesignResolution(display.designSize(), display.fitPolicy());
    files().setSearchPaths(display.searchPaths());
}

void MOXApplication::startMOXSequence() {
    KZCommonController::getInstance();
    MOXMatchController::getInstance();
    KZShellController* shell = KZShellController::getInstance();
    assets().forget(AssetKind::Table);
    if (!shell->isGameLoaded()) {
        setParsedTreesKept(false);
        return assets().setStarting(false);
    }
    MOXMatchController::getInstance()->setupGameplayTimer();
    readFirstScreenAhead(*shell);

    const e_ScreenName opening = chooseOpeningScreen(LaunchFacts::of(*shell));
    eventLogger().logFirstRunProcessEvents("firstrun_splash");
    director().replaceScene(MOXShellBGScene::createScene(opening));
    shell->startCrossPromoLoadingFlow(opening);
    if (shell->getFirstRunProcessController()->getIsFirstBonusCollected())
        KZ::Helper::getInstance()->enablePushNotifications();
    reportMusicCrash();
}

void MOXApplication::enterBackground() {
    updateStateForBackground();
    saveDataForBackground();
    scheduleAllLocalNotifications();
}

void MOXApplication::updateStateForBackground() {
    director().setAnimating(false);
    ScreenState::getInstance()->setAppEnteringBackgroundTimeStamp();
    audio().pauseAllEffects();
    audio().pauseMusic();
}

void MOXApplication::saveDataForBackground() {
    KZShellController* shell = loadedShell();
    if (!shell) return;
    if (ScreenState::getInstance()->getIsMatchInProgress()) {
        events().dispatch(EventName::kPauseMatch);
        events().dispatch(EventName::kSaveMatchData, String::create("true"));
        events().dispatch(EventName::kPauseMatch);
    }
    shell->saveActiveData(true);
}

void MOXApplication::scheduleAllLocalNotifications() {
    if (KZShellController* shell = loadedShell())
        for (const char* tag : kShellReminderTags) shell->scheduleLocalNotificationForInactiveUsers(tag);
    for (const auto& [tag, days] : kInactivityReminders) {
        LocalNotification::cancel(tag);
        LocalNotification::show(kInactivityMessage, days * kSecondsPerDay, tag, LocalNotification::kSound);
    }
}

void MOXApplication::enterForeground() {
    director().setAnimating(true);
    ScreenState::getInstance()->updateLastAdShownTimestampOnEnteringForeground();
    auto* store = KZ::Purchases::getInstance();
    if (loadedShell() && !store->productsLoaded() && KZ::Helper::getInstance()->isInternetConnected()) {
        store->setDelegate(KZPurchaseManager::sharedManager());
        store->requestProducts();
    }
    events().dispatch(EventName::kAppWillEnterForeground);
    cancelInactivityReminders();
    for (const char* tag : kShellReminderTags) LocalNotification::cancel(tag);
    audio().resumeAllEffects();
    audio().resumeMusic();
    KZ::Firebase::getInstance()->fetchDynamicLinks();
}

void MOXApplication::LocalNotificationCallBack() {
    // Stored first: the gift is owed from here until the save that pays it.
    setWelcomeBackGiftOwed(true);
    events().dispatch(EventName::kWelcomeBackBonus);
}
