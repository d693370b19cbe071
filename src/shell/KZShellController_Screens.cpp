/*
 * Chooses and opens the shell's screens: the first one after launch, those rebuilt from saved
 * files, and the reward popups over the season home. At launch, control passes from
 * startCrossPromoLoadingFlow through crossPromoLoadingFinished to startUIFlow, which goes either
 * into a match or to startShellUIFlow. The display functions create a layer, hand it callbacks
 * that lead back into the controller, and put it on the overlay stack. The shell state ties them
 * together: the pending opening screen, the deferral flag, and the gift or wheel spin still owed
 * decide what comes next.
 */
#include "shell/KZShellController.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusData.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/records/PlayerSkillType.h"
#include "economy/rewards/MOXDailyBonusLayer.h"
#include "economy/rewards/MOXLevelUpRewardLayer.h"
#include "economy/rewards/MOXMissedBonusLayer.h"
#include "economy/rewards/MOXWelcomeBackLayer.h"
#include "economy/rewards/WelcomeBackGift.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/hud/MOXCurrencyHUDController.h"
#include "framework/screens/UIOverlay.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "season/recruitment/MOXRecruitmentHomeLayer.h"
#include "services/host/Helper.h"
#include "shell/DailyReward.h"
#include "shell/ShellGameData.h"
#include "shell/ShellNavigator.h"
#include "shell/ShellState.h"
#include "shell/screens/first_run/MOXCrossPromoLoadingLayer.h"
#include "shell/screens/first_run/MOXGameIntroScreen.h"
#include "shell/screens/home/MOXSeasonHomeLayer.h"
#include "team/captain/MOXCaptainSkillLayer.h"

using namespace engine;

namespace {

// Only the exact text "currency", case included, leads to a screen. Another action gives None,
// which the callers treat as no request for the store.
e_ScreenName getScreenNameFromDeepLinkAction(const std::string& a_strAction) {
    return a_strAction == "currency" ? e_ScreenName::CurrencyBuy : e_ScreenName::None;
}

bool doesLinkAskForStore() {
    return getScreenNameFromDeepLinkAction(KZ::Helper::getInstance()->getDeepLinkAction()) == e_ScreenName::CurrencyBuy;
}

// A missing file gives null, which the callers pass straight on to a create function; they look
// only at whether an object comes back.
const Dictionary* readSave(const char* a_strFileName) {
    return doesFileExist(a_strFileName, true, true) ? parseJSONFileAsDict(a_strFileName, a_strFileName) : nullptr;
}

// Rebuilds the summary of the last match from its saved rewards. If no model comes of it, the file
// is set aside, the player is told, and the steps that follow the summary run at once, so the
// launch is not held up by a screen without data.
void reopenRewardSummary(KZShellController& a_shell) {
    const ShellGameData& data = a_shell.state().data;
    // Returning the void call ends the function here, so the lines below run only when no model
    // could be made.
    if (auto* rewards = MOXMatchRewardsPresentationModel::create(readSave(FileName::kMatchRewards), data.staffData()))
        return a_shell.displayRewardSummaryLayer(rewards);
    setDamagedSaveAside(FileName::kMatchRewards);
    tellOfDamagedSave("The rewards of your last match could not be read. Its result is safe.");
    a_shell.removeSpecialPlayersFromActiveUpsellData();
    ShellNavigator(a_shell).rewardSummaryDone();
}

// Shows again the season result that initiatePreDivisionFlow had saved when the app stopped on its
// screen.
void reopenDivisionChange(KZShellController& a_shell) {
    const ShellGameData& data = a_shell.state().data;
    auto* outcome = MOXPostDivisionData::create(readSave(FileName::kPostDivisionData));
    if (!outcome) {
        // The screen of results is passed over, but not what follows it: in the first run, the assistant.
        setDamagedSaveAside(FileName::kPostDivisionData);
        return a_shell.divisionChangeUIFlowCallback();
    }

    // The profile's current division is already the next one here, because initiatePreDivisionFlow
    // gave resetDivisionStats the next ID in the same transaction that saved the ladder.
    const std::string& nextId = data.profile().getCurrentDivisionId();
    const MOXDivisionData* next = data.league->getDivisionDataForID(nextId);
    // Worked out afresh from the ladder, because initiatePreDivisionFlow first writes the file
    // before it sets this list.
    outcome->setNextSeasonsTeamList(data.league->getTeamsPlayingInDivision(nextId));
    a_shell.displayDivisionChangeLayer(outcome, next ? next->getDivisionImage() : "");
}

/// The last run may have stopped between the choice of a team and the setting up of its season.
void startFirstMatch(KZShellController& a_shell) {
    // With a season in place the match starts directly. Without one, startNewDivisionFlow repeats
    // the signing and builds the season, and setupNewDivision then starts the same match itself.
    // Repeating it adds no second team, since the ladder is checked first.
    const ShellGameData& data = a_shell.state().data;
    if (data.division) return a_shell.startMatch(coin_toss_result::UserBowlsFirst, false);
    a_shell.startNewDivisionFlow(
        true, data.league->getStaticTeamDataController()->getTeamById(data.profile().getUserTeamId()));
}

} // namespace

// The opening screen goes into the state before the loading layer is shown, because startUIFlow
// reads it from there once the loading ends.
void KZShellController::startCrossPromoLoadingFlow(e_ScreenName a_eOpeningScreen) {
    setOpeningScreenName(a_eOpeningScreen);
    screens().show(
        MOXCrossPromoLoadingLayer::create(screens().nav, screens().hud, !data().firstRun->isFirstRunComplete()),
        Display::Replace);
}

// A store link comes before the normal opening. startUIFlow is not called on that path, so the
// opening screen stays pending in the state, and storeOpenedByLink records why the store is open.
// While it is pending, the welcome-back listener holds its popup back too.
void KZShellController::crossPromoLoadingFinished() {
    if (!doesLinkAskForStore()) return startUIFlow();
    state().storeOpenedByLink = true;
    displayCurrencyBuyScreen();
}

// While the restore popup is open nothing is opened and openingScreen keeps its value, so a later
// call can go on from the same point; openingDeferred records that such a call is due.
void KZShellController::startUIFlow() {
    state().openingDeferred = state().restorePopupOpen;
    if (state().openingDeferred) return;

    // Takes the value and clears it in one step, so an opening screen is used once. With
    // RewardSummary stored, opening becomes RewardSummary and the state None, which also lets the
    // welcome-back listener show its popup from now on.
    const e_ScreenName opening = std::exchange(state().openingScreen, e_ScreenName::None);
    if (opening != e_ScreenName::StraightToMatch)
        startShellUIFlow(opening);
    else if (data().firstRunState() == FirstRunState::TeamSelected)
        startFirstMatch(*this);
    else
        startMatch(coin_toss_result::ComputerMatch, true);
}

// Screens that need saved data rebuilt, or a season step done first, have a case of their own. The
// others take the route of a button press through UIButtonPressedCallback.
void KZShellController::startShellUIFlow(e_ScreenName a_eScreen) {
    switch (a_eScreen) {
        case e_ScreenName::GameIntro: displayGameIntroLayer(); break;
        case e_ScreenName::RewardSummary: reopenRewardSummary(*this); break;
        case e_ScreenName::RivalClubsOffers: reopenDivisionChange(*this); break;
        case e_ScreenName::SeasonSummary: openSeasonSummaryScreen(); break;
        case e_ScreenName::CoinToss:
            playBackgroundMusic();
            displayCoinTossScreen();
            break;
        // startRecruitmentProcess returns at once if recruitment is already under way, so this
        // case serves a resumed recruitment as well as a new one. An owed spin comes before the
        // recruitment home, in the same order as in setupNewDivision.
        case e_ScreenName::RecruitHome:
            startRecruitmentProcess();
            if (isWheelSpinOwed())
                displaySpinWheelLayer();
            else
                displayRecruitmentHomeLayer();
            break;
        default: UIButtonPressedCallback(nullptr, a_eScreen, nullptr);
    }
    // Comes after the switch so that the popup lies over the screen just opened, not under it.
    if (isWelcomeBackGiftOwed()) displayWelcomeBackLayer();
}

// A link that arrives while the game runs opens the store only where the currency bar is visible,
// its store button is enabled and an overlay is up. The bar is tested for null first, because it
// is made only in initializeHUDControllers.
void KZShellController::handleDeepLinkAction() {
    const MOXCurrencyHUDController* bar = state().currencyHUD;
    if (!doesLinkAskForStore())
        engine::log("KZShellController::handleDeepLinkAction Invalid Deep link action - IGNORING!");
    else if (bar && bar->isCurrencyHUDVisible() && bar->isStoreBtnEnabled() && screens().top())
        displayCurrencyBuyScreen();
}

void KZShellController::displayGameIntroLayer() {
    auto* screen = MOXGameIntroScreen::create(screens().nav, screens().hud);
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
}

// Needs a season: without a division controller it returns before it touches the post-match model
// or the event flags.
void KZShellController::displaySeasonHomeLayer() {
    if (!data().division) return;
    destroyPostMatchScreensModel();
    // Arms the two season events again, since claimSeasonEvent refuses while a flag is set. The
    // flush happens only for a flag that was set, so an ordinary visit to the home writes nothing.
    for (const char* flag : {SettingKey::kStartSeasonEventFired, SettingKey::kEndSeasonEventFired})
        if (settings().flag(flag)) {
            settings().setFlag(flag, false);
            settings().flush();
        }

    auto* home = MOXSeasonHomeLayer::create(data().bonus.get(), screens().nav, screens().hud);
    if (!home) return;
    // Asked once and kept, so that the callbacks and the popup below follow the same answer. When
    // a rating prompt is due it takes the place of the upsell and the daily reward for this visit.
    const bool ratingDue = shouldDisplayRatingsPrompt();
    home->setPresentationModel(data().division->getSeasonHomeModel());
    if (!ratingDue) {
        home->setShowUpsellCallback([this] { return showUpsellIfAvailable(); });
        home->setShowRewardPopUpCallback([this] { return isDailyRewardAvailable(); });
    }
    home->setQuitCallback([this] { quitGame(); });
    screens().show(home, Display::Replace);

    // Comes after the home is shown, because showDailyRewardPopUpIfAvailable refuses unless the
    // top overlay is a showing season home.
    if (data().firstRun->isFirstRunComplete() && home->getIsShowOverlaysEnabled()) {
        if (ratingDue)
            displayRatingPrompt();
        else
            showDailyRewardPopUpIfAvailable();
    }
    screens().adaptToFirstRun(home);
    screens().showHelp(home);
    state().showCrossPromo(*home, e_ScreenName::SeasonHome);
    displayBlockchainUI();
}

// May be called by the kDailyBonusAvailable event over some other screen, hence the check of the
// top overlay. The result tells whether this call took up a reward or a missed day.
bool KZShellController::showDailyRewardPopUpIfAvailable() {
    const UIOverlay* top = screens().top();
    if (!top || top->getScreenName() != e_ScreenName::SeasonHome || !top->getShowing()) return false;
    MOXBonusDataController& bonus = *data().bonus;
    MOXBonusData* track = bonus.getBonusDataModel();
    if (!track) return false;

    // The first bonus is offered whatever the controller says about availability. After it there
    // are three cases: a reward is available and the daily popup opens; none is, but a day was
    // missed, and the missed popup opens; or neither holds and the answer is false.
    const bool firstBonus = !data().firstRun->getIsFirstBonusCollected();
    if (!firstBonus && !bonus.getIsRewardAvailable()) {
        const bool missed = bonus.getDailyRewardMissed();
        if (missed) displayMissedBonusLayer();
        return missed;
    }
    if (firstBonus) track->setDaysTip(0);
    auto* popup = MOXDailyBonusLayer::create(screens().nav, screens().hud, track);
    if (!popup) return false;
    popup->setCollectDailyRewardCallback(screens().collectDailyReward);
    // bind_front copies its arguments, so std::ref is needed for the payment to reach the shell's
    // own state. That state must therefore outlive the popup.
    popup->setAddCurrencyCallback(std::bind_front(payDailyReward, std::ref(state())));
    screens().show(popup, Display::Full);
    screens().showHelp(popup);
    return true;
}

// isLoaded comes first because the profile and the bonus controller are dereferenced after it. A
// missed day counts as available too, since it has a popup of its own.
bool KZShellController::isDailyRewardAvailable() const {
    return data().isLoaded() && (data().profile().getPendingDailyReward() || data().bonus->getDailyRewardMissed());
}

// Relies on showDailyRewardPopUpIfAvailable having checked that the bonus model exists; it is
// passed on here without another test.
void KZShellController::displayMissedBonusLayer() {
    auto* popup =
        MOXMissedBonusLayer::create(screens().nav, screens().hud, data().captain(), data().bonus->getBonusDataModel());
    if (!popup) return;
    popup->setCollectDailyRewardCallback(screens().collectDailyReward);
    popup->setAddCurrencyCallback(std::bind_front(payDailyReward, std::ref(state())));
    screens().show(popup, Display::Full);
    screens().showHelp(popup);
}

void KZShellController::displayWelcomeBackLayer() {
    // The gift stays owed until its payment clears it: cleared here, a kill while the popup showed lost the gift. So a
    // reminder that comes while its popup is open opens no second one.
    const auto isWelcomeBack = [](const auto& a_overlay) {
        return a_overlay->getScreenName() == e_ScreenName::WelcomeBack;
    };
    // Searches the whole stack and not just its top, since another overlay may lie over the open
    // popup.
    if (std::ranges::any_of(screens().stack()->getOverLayArray(), isWelcomeBack)) return;
    auto* popup = MOXWelcomeBackLayer::create(screens().nav, screens().hud);
    if (!popup) return;
    popup->setCollectRewardCallback(screens().collectCurrency);
    screens().show(popup, Display::Popup);
}

// Serves two entries. From the spin wheel it replaces the screens before it and shows no help;
// from elsewhere it opens as a full overlay with its help. The flag and the skill reach the layer
// in both cases, before it is shown.
void KZShellController::displayCaptainSkillLayer(bool a_bFromSpinWheel, PlayerSkillType a_eSkill) {
    auto* screen = MOXCaptainSkillLayer::create(screens().nav, screens().hud, data().captain(), data().skillPoints);
    if (!screen) return;
    screen->setTrackAchievementCallback(screens().trackAchievement);
    screen->setupIfSpinWheelRewardCollection(a_bFromSpinWheel, a_eSkill);
    screens().adaptToFirstRun(screen);
    screens().show(screen, a_bFromSpinWheel ? Display::Replace : Display::Full);
    if (!a_bFromSpinWheel) screens().showHelp(screen);
}

void KZShellController::displayRecruitmentHomeLayer() {
    // The background does not depend on this layer's life: recruitmentProcessEnded is what turns
    // it off again.
    screens().showRecruitmentBackground(true);
    auto* screen = MOXRecruitmentHomeLayer::create(screens().nav, screens().hud, data().stars->getAllStarPlayersPool(),
                                                   data().user->getUserStaffData());
    if (!screen) return;
    screen->setShowRecruitUpsellIfAvailableCallback([this] { return showRecruitmentUpsellIfAvailable(); });
    screens().open(screen, Display::Replace);
}

void KZShellController::displaySpinWheelLayer() {
    // Opening the wheel is what moves the first run on from its ended first division; in other
    // states the step is skipped.
    if (data().firstRunState() == FirstRunState::FirstDivisionEnded) data().firstRun->secondDivisionStarted();
    const MOXUserData& profile = data().profile();
    // The fee grows with the division: level 3 with a fee value of 50 gives 150. Without reward
    // rules it is 0 and the screen still opens.
    const int matchFee =
        data().rewardRules ? profile.getCurrentDivisionLevel() * data().rewardRules->getApearanceFeeValue() : 0;
    auto* screen = MOXLevelUpRewardLayer::create(screens().nav, screens().hud, screens().collectCurrency, matchFee);
    if (!screen) return;
    screen->setUserCaptainData(data().captain());
    screen->setSpinWheelUIFLowCallback(std::bind_front(&KZShellController::spinWheelUIFlowCallback, this));
    screen->setDataForRewardedVideoLogs(data().divisionNumber(), profile.getCurrentSeasonNumber());
    screen->setLoaderScreenCallback(screens().loader);
    screens().show(screen, Display::Replace);
    screens().showHelp(screen);
    screens().adaptToFirstRun(screen);
}
