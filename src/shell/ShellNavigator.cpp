/*
 * Decides what the shell shows next when a button on an overlay is pressed. A press arrives with
 * the overlay that sent it, a target screen and an optional payload; a short-lived navigator keeps
 * all of these for that one press. A named target is opened directly, while the target None means
 * the sender has finished its step, and the sender's own name then picks what follows. Both routes
 * end in the shell controller, the screen stack or the game data, and they call each other where
 * one step leads straight into another. The flags for a waiting restore, a deferred opening and a
 * store opened by link live in the shell state, because they must outlast a single press.
 */
#include "shell/ShellNavigator.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/DivisionState.h"
#include "data/records/MOXUserData.h"
#include "data/records/PlayerSkillType.h"
#include "economy/settings/MOXCreditsLayer.h"
#include "economy/settings/MOXDisclaimerLayer.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/screens/UIOverlay.h"
#include "framework/screens/UIOverlaysManager.h"
#include "framework/support/SaveTransaction.h"
#include "framework/widgets/MOXTeamPlayingElevenLayer.h"
#include "season/MOXDivisionController.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/MOXBackupDataLoadingLayer.h"
#include "shell/KZShellController.h"
#include "shell/SavedMatch.h"
#include "shell/ShellState.h"
#include "shell/screens/first_run/MOXSelectTeamConfirmationLayer.h"
#include "team/captain/MOXCaptainHomeLayer.h"
#include "team/captain/MOXCaptainNameLayer.h"
#include "team/captain/MOXCaptainStatsLayer.h"
#include "team/captain/MOXCaptainStyleLayer.h"
#include "team/squad/MOXManageTeamLayer.h"
#include "team/squad/MOXPlayerEnergyLayer.h"
#include "team/staff/MOXStaffMenuLayer.h"

using namespace engine;
using enum e_ScreenName;

namespace {

constexpr const char* kNoMatchTitle = "Next match";

/// The skill that the captain's skills screen is opened with from a button: none, since no prize of the wheel waits.
constexpr auto kNoWheelPrize = static_cast<PlayerSkillType>(3);

} // namespace

// Presses that come before the game data is loaded are dropped, since the navigator reads the
// captain, the user and the season through that data without checking again that it is loaded.
void KZShellController::UIButtonPressedCallback(UIOverlay* a_ptrOverlay, e_ScreenName a_eTarget, Object* a_ptrPayload) {
    if (data().isLoaded()) ShellNavigator(*this, a_ptrOverlay, a_ptrPayload).navigate(a_eTarget);
}

// Members are initialised in the order the class declares them, so m_state has to stay declared
// ahead of m_data and m_screens, which are taken from it. A null sender gets the name None, and
// senderDone then does nothing.
ShellNavigator::ShellNavigator(KZShellController& a_shell, UIOverlay* a_ptrSender, Object* a_ptrPayload)
    : m_shell(a_shell),
      m_state(a_shell.state()),
      m_data(m_state.data),
      m_screens(m_state.screens),
      m_ptrSender(a_ptrSender),
      m_eSender(a_ptrSender ? a_ptrSender->getScreenName() : None),
      m_ptrPayload(a_ptrPayload) {}

// The check for a saved match runs after the normal step, whether that step opened a screen or
// just closed the gift, so the match is started on top of whatever the step did.
void ShellNavigator::navigate(e_ScreenName a_eTarget) {
    if (a_eTarget == None)
        senderDone();
    else
        open(a_eTarget);
    // The welcome-back gift comes before an unfinished match, whichever way the player leaves it.
    if (m_eSender == WelcomeBack && findSavedMatch() != SavedMatch::None)
        m_shell.startMatch(coin_toss_result::ComputerMatch, true);
}

// Opens the target by its name, and in a few cases lets the sender or the state of the first run
// change what that means. A target without a case of its own is ignored.
void ShellNavigator::open(e_ScreenName a_eTarget) {
    const auto& nav = m_screens.nav;
    const auto& hud = m_screens.hud;
    const auto full = [this](MOXBaseLayer* a_ptrScreen) { m_screens.open(a_ptrScreen, Display::Full); };
    CPlayerData* captain = m_data.captain();

    switch (a_eTarget) {
        case CloseScreen:
            // The rating is recorded when the prompt closes with a payload of true; closing it
            // with false leaves the user data alone.
            if (m_eSender == RatingPrompt && unbox<bool>(m_ptrPayload)) m_data.user->userRatedApp();
            return closeSender();

        // A season, from its first screen to its last.
        case IntroduceAssistant: return openIntroduceAssistant();
        case SelectTeam: return openSelectTeam();
        case ReSignPlayers: return openReSignPlayers();
        case LevelUpReward: return m_shell.displaySpinWheelLayer();
        case RecruitHome: return m_shell.displayRecruitmentHomeLayer();
        case AllStarCard: return openAllStarCard();
        case PlayerNegotiations: return openNegotiations();
        case MainMenu:
        case SeasonHome: return goHome();
        case PreMatch: return openPreMatch();
        case CoinToss:
            // Coming from the end of a match, a coin toss means playing again, so the finished
            // result is dropped before the toss is shown. From other senders nothing is discarded.
            if (m_eSender == MatchEndAnimation) discardResultForRematch();
            return m_shell.displayCoinTossScreen();
        case MatchSummary: return openMatchSummary();
        case RewardSummary: return openRewardSummary();
        case Rankings: return openRankings();
        case RankingsSummary: return openRankingsSummary();
        case PostSeasonSummary: return openPostSeasonSummary();
        case DivisionChange: return m_shell.initiatePreDivisionFlow();

        // The team and its staff.
        case ManageTeam: return full(MOXManageTeamLayer::create(nav, hud, m_data.userTeam(), m_data.staffData()));
        case PlayerEnergy:
            return full(MOXPlayerEnergyLayer::create(nav, hud, payload<CPlayerData>(), m_data.userTeam()));
        case PlayingEleven: {
            auto* eleven = MOXTeamPlayingElevenLayer::create(nav, hud, m_data.userTeam(), false);
            if (eleven) eleven->centreOnScreen();
            return m_screens.show(eleven, Display::Replace);
        }
        case ManageTeamPlayerPopup: return openTeamPlayerPopup();
        case MorePlayers: return openMorePlayers();
        case ReplacePlayer: return openReplacePlayer();
        case Staff: return openStaff();
        case StaffMenu:
            return full(MOXStaffMenuLayer::create(nav, hud, m_data.staffData(), m_data.user->getUserCurrencyData()));
        case StaffMemberSimplified: return openStaffMember();
        case BuyAssistantPopup: return openBuyAssistant();

        // The captain.
        case CaptainHome:
            // Until the first run is complete, the way to the captain's home leads to the
            // appearance screen instead.
            if (!m_data.firstRun->isFirstRunComplete()) return openAppearanceHome();
            return m_screens.show(MOXCaptainHomeLayer::create(nav, hud, captain), Display::Full);
        case CaptainName:
            // Right after the intro the name screen takes the place of what is shown; at other
            // times it is a popup over the current screen.
            return m_screens.open(
                MOXCaptainNameLayer::create(nav, hud, captain),
                m_data.firstRunState() == FirstRunState::IntroShown ? Display::Replace : Display::Popup);
        case CaptainStats:
            return full(MOXCaptainStatsLayer::create(nav, hud, m_data.profile().getSeasonStatsList(), captain));
        case CaptainStyle: return full(MOXCaptainStyleLayer::create(nav, hud, captain));
        case CaptainSkill: return m_shell.displayCaptainSkillLayer(false, kNoWheelPrize);
        case SkillUpgrade: return openSkillUpgrade();
        case AppearanceHome: return openAppearanceHome();
        case AppearancePagination: return openAppearancePages();
        case ShareProfilePopup: return openShareProfile();

        // Money, offers and gifts.
        case CurrencyBuy: return m_shell.displayCurrencyBuyScreen();
        case Goals: return openGoals();
        case Upsell: m_shell.showUpsellIfAvailable(); return;
        case RecruitmentUpsell:
            return m_shell.displayRecruitmentUpsellLayer(m_shell.getStarPlayerDataForRecruitmentUpsell());
        case WelcomeBack: return m_shell.displayWelcomeBackLayer();
        case MissedBonus: return m_shell.displayMissedBonusLayer();
        case NotEnoughEnergyDrinks: return openNotEnoughEnergy();

        // Settings and online services.
        case e_ScreenName::Settings: return openSettings();
        case Disclaimer: return full(MOXDisclaimerLayer::create(nav, hud));
        case Credits: return full(MOXCreditsLayer::create(nav, hud));
        case RatingPrompt: return m_shell.displayRatingPrompt();
        case BlockchainInfoPopup: return openSpecialBatInfo();
        case BackupDataLoading:
            // The same target serves both directions. From the restore popup it starts a restore,
            // and if that cannot start, closeSender ends the wait; from anywhere else it starts a
            // backup and goes home.
            if (m_eSender != RestoreDataPopup) return backUpAndGoHome();
            // The opening screen goes on waiting, now for the loader.
            if (!m_shell.startRestoreDataRoutine()) closeSender();
            return;
        default: return;
    }
}

// Chooses the step that follows a finished sender. Where a case tests the bare payload, its
// presence is the answer and not its value: a boxed false would still count as yes.
void ShellNavigator::senderDone() {
    switch (m_eSender) {
        case CrossPromoLoading:
            m_screens.stack()->closeOverlay(m_ptrSender);
            return m_shell.crossPromoLoadingFinished();
        // The first run is told about the intro before the next screen opens, so whatever that
        // changes is already in place when the screen is built.
        case GameIntro: m_data.firstRun->gameIntroShown(); return open(AppearanceHome);
        case AppearanceHome: return openWithPayload(AppearancePagination);
        case SelectTeam:
            return m_screens.show(
                MOXSelectTeamConfirmationLayer::create(m_screens.nav, m_screens.hud, payload<CTeamData>()),
                Display::Popup);
        case SelectTeamConfirmation: return teamConfirmed();
        case IntroduceAssistant: return open(ReSignPlayers);
        case ReSignPlayers:
            // A season engine that already exists is kept, so finishing this screen again does not
            // set up a second one.
            if (!m_data.division) m_shell.setupNewDivision();
            return;
        case RecruitHome: return m_ptrPayload ? open(AllStarCard) : recruitmentDone();
        case AllStarCard: return openWithPayload(Staff);
        case SeasonHome: return open(CurrencyBuy);
        case PreMatch: return preMatchDone();
        case CoinToss: return coinTossDone();
        case MatchEndAnimation: return m_data.division->updateDivisionAfterMatchEnd();
        case RewardSummary: return rewardSummaryDone();
        case Interstitial: return backUpAndGoHome();
        case ManageTeam: return openWithPayload(StaffMemberSimplified);
        case ReplacePlayer:
            // The payload names the screen to unwind to; without it the stack stays as it is.
            if (const auto screen = payloadAs<e_ScreenName>()) m_screens.stack()->closeTopOverlaysBeforeScreen(*screen);
            return;
        case DailyBonus: return m_ptrPayload ? open(ManageTeam) : closeSender();
        case NotEnoughCurrency: return m_ptrPayload ? open(CurrencyBuy) : closeSender();
        case CurrencyBuy:
        case ShareProfilePopup: return closeSender();
        case BackupDataLoading: return m_ptrPayload ? restoreDone() : goHome();
        default: return;
    }
}

void ShellNavigator::openWithPayload(e_ScreenName a_eTarget) {
    if (m_ptrPayload) open(a_eTarget);
}

// Closes the sender, then settles what was waiting for it. The tests below use the name copied in
// the constructor, so they do not read the overlay after it has been closed.
void ShellNavigator::closeSender() {
    m_screens.stack()->closeOverlay(m_ptrSender);
    // Closing the popup counts as a cancelled restore, also when it closes because the restore
    // could not start. Closing the loader does not.
    if (m_eSender == RestoreDataPopup) m_state.backup.restoreDataCancelled();
    if (m_eSender == RestoreDataPopup || m_eSender == BackupDataLoading) {
        m_state.restorePopupOpen = false;
        if (m_state.openingDeferred) m_shell.startUIFlow();
    }
    // The flag is read and cleared in one step, so one opening by link resumes the flow once: the
    // first close finds true and leaves false, and the next close just closes. Since the sender is
    // tested first, closing another screen does not use the flag up.
    if (m_eSender == CurrencyBuy && std::exchange(m_state.storeOpenedByLink, false)) m_shell.startUIFlow();
}

void ShellNavigator::goHome() {
    m_shell.playBackgroundMusic();
    m_shell.displaySeasonHomeLayer();
}

void ShellNavigator::backUpAndGoHome() {
    m_shell.startBackupDataRoutine();
    goHome();
}

// On the first run the old overlays go before the new division flow starts; later they are unwound
// to the division change screen after it has started. Without a team nothing happens.
void ShellNavigator::teamConfirmed() {
    auto* team = payload<CTeamData>();
    if (!team) return;
    // Read once and kept, so that both tests below agree even if starting the flow moves the first
    // run on.
    const bool firstRun = m_data.firstRunState() == FirstRunState::AppearanceDone;
    if (firstRun) m_screens.stack()->closeAllOverlays();
    m_shell.startNewDivisionFlow(firstRun, team);
    if (!firstRun) m_screens.stack()->closeTopOverlaysBeforeScreen(DivisionChange);
}

// Success is judged by its effect: either another overlay is now on top or a match is in progress.
// If neither is true, the player gets a message and the sender is shown again.
void ShellNavigator::preMatchDone() {
    // This pointer is compared and never followed, so it does not matter if its overlay is closed
    // in the meantime.
    const UIOverlay* before = m_screens.top();
    startFromPreMatch();
    if (m_screens.top() != before || ScreenState::getInstance()->getIsMatchInProgress()) return;
    // The pre-match screen hid its buttons for the next one; they come back with the reason.
    engine::log("WARNING: ShellNavigator::preMatchDone could open neither the match nor what it needs");
    tellWhyNoMatch();
    if (m_ptrSender) m_ptrSender->show();
}

// The order of the tests matters. In the two early first-run states the match starts at once, with
// no toss and no look at payload or energy. After that a payload leads to the staff member, then
// missing energy to its own screen, and the toss comes last. Energy is asked about only in seasons
// that use it.
void ShellNavigator::startFromPreMatch() {
    const FirstRunState firstRun = m_data.firstRunState();
    if (firstRun == FirstRunState::FirstMatchPlayed || firstRun == FirstRunState::SecondMatchPlayed)
        m_shell.startMatch(coin_toss_result::UserBowlsFirst, false);
    else if (m_ptrPayload)
        open(StaffMemberSimplified);
    else if (m_data.usesEnergy() && !m_data.energy->isRequiredEnergyAvailable())
        open(NotEnoughEnergyDrinks);
    else
        m_shell.displayCoinTossScreen();
}

// A rival in the season means there was a match and its setup failed; no season, or no rival,
// means there is nothing to play.
void ShellNavigator::tellWhyNoMatch() const {
    const bool hasRival = m_data.division && m_data.division->getOppositionTeam();
    showMessageBox(
        hasRival ? "The match could not be set up. Please try again." : "Your team has no match to play just now.",
        kNoMatchTitle);
}

void ShellNavigator::coinTossDone() {
    // The choice goes into the shell state first, so it is still there when this navigator is
    // gone.
    m_state.lastCoinToss =
        unbox<bool>(m_ptrPayload) ? coin_toss_result::UserBatsFirst : coin_toss_result::UserBowlsFirst;
    m_shell.startMatch(m_state.lastCoinToss, false);
}

// The transaction lives until the function returns and so spans both calls; it must stay declared
// ahead of them.
void ShellNavigator::discardResultForRematch() {
    SaveTransaction transaction;
    m_shell.destroyPostMatchScreensModel();
    saveNewCoinToss();
}

// The end of a season takes its own route and leaves the post-match model in place here. Otherwise
// the backup and the way home follow once: here if no ad was shown, or from senderDone when the ad
// screen finishes.
void ShellNavigator::rewardSummaryDone() {
    if (m_shell.getCurrentDivisionState() == DivisionState::SeasonOver) return m_shell.initiateDivisionEndUIFlow();
    m_shell.destroyPostMatchScreensModel();
    const bool adShown = m_shell.displayInterstitialLayer();
    ScreenState::getInstance()->setIsRewardedVideoPending(false);
    if (!adShown) backUpAndGoHome();
}

// The energy rules are set again before going home, so the home screen opens with them in place.
void ShellNavigator::recruitmentDone() {
    m_shell.recruitmentProcessEnded();
    m_data.initializeEnergySystemController();
    backUpAndGoHome();
}

// Any text other than kRestored counts as a failure. Both outcomes are logged, and a failure then
// goes through closeSender, which lets a deferred opening continue.
void ShellNavigator::restoreDone() {
    const bool restored = textOf(m_ptrPayload) == MOXBackupDataLoadingLayer::kRestored;
    eventLogger().logRestoreFinishedEvent(m_state.backup.getFirebaseUserID(), restored);
    if (!restored) return closeSender();
    // Success does not pass through closeSender, so the waiting flags are cleared here, before the
    // reset, and no old wait is carried over into the restored data.
    m_state.restorePopupOpen = m_state.openingDeferred = m_state.storeOpenedByLink = false;
    m_shell.resetDataInShellController();
}
