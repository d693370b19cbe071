/*
 * Runs the toss as a chain of steps on one content node, passed along by buttons, timers and the
 * coin's end listener. The call leads to the coin, and the coin to the player's own choice or to
 * the opponent's decision; both branches end in `startGamePlay`, which reports the result. Once
 * the first run is over, the step reached is saved on the way, and `resumeAt` enters the chain at
 * that point. Rewarded-video events come in from the side: they bring back the buttons under the
 * opponent's decision or send the player to call again.
 */
#include "match_ui/toss/MOXCoinTossLayer.h"

#include "data/goals/GoalIds.h"
#include "data/records/CPlayerData.h"
#include "data/records/CTeamData.h"
#include "framework/ScreenState.h"
#include "framework/screens/DeclaredPictures.h"
#include "framework/support/GoalEvents.h"
#include "framework/widgets/MOXSkeletonAnimation.h"
#include "match/FirstRun.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/toss/CoinTossStep.h"
#include "season/MOXDivisionController.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"
#include "shell/ShellGameData.h"
#include "skeleton/SkeletonData.h"
#include "team/avatar/MOXPlayerNode.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kCallSeconds = 0.5F;
constexpr float kThinkingSeconds = 2;
constexpr float kFadeSeconds = 0.5F;
// The opening pause, the pause after the call and the captain's thinking share this name, as they
// follow one another.
constexpr const char* kNextStepTimer = "nextStep";
constexpr const char* kHeading = "LOGO_cointoss.png";
constexpr const char* kHeadsImage = "BTN_choice_heads.png";
constexpr const char* kTailsImage = "BTN_choice_tails.png";
constexpr const char* kCoinFile = "coin.json";
constexpr const char* kCoinSheet = "coin.atlas";
// `setHelpHUDVisible` compares the help on show with this key, so both places must use the same
// constant.
constexpr const char* kNoVideoHelp = "not_enough_energy_drinks_no_ads";
constexpr const char* kTryAgainButton = "BTN_try_again";
// The opposing captain's portrait, while he thinks over a lost toss.
constexpr bool kExtended = false;
// Both flags go to `picturesDrawn` and to `MOXPlayerNode::create`, so that the pictures declared
// are those the portrait uses.
constexpr bool kHighResolution = false;

/// The opposing captain, as the shell finds him when it opens the toss.
std::vector<std::string> drawnFromData() {
    // Any link of this chain may be absent; without a game, division, opposition or captain the
    // list is empty.
    const ShellGameData* game = loadedGame();
    const CTeamData* opposition = game && game->division ? game->division->getOppositionTeam() : nullptr;
    const CPlayerData* captain = opposition ? opposition->getTeamCaptain() : nullptr;
    return captain ? MOXPlayerNode::picturesDrawn(*captain, kExtended, kHighResolution) : std::vector<std::string>{};
}
const DeclaredPictures kDeclared{"coin_toss_screen", drawnFromData};

/// The new player's first toss is always lost, and he is always put in to bat.
bool isScripted() {
    return currentFirstRunState() == FirstRunState::ThirdMatchPlayed;
}

bool flipCoin() {
    return engine::random().below(2) == 0;
}

/// True for heads.
bool getRandomTossSide(bool a_bHeadsChosen) {
    // In the scripted toss the coin shows the side not called: a call of heads gives false, which
    // is tails, and so a loss.
    return isScripted() ? !a_bHeadsChosen : flipCoin();
}

/// True when the opponent puts the player in to bat.
bool getRandomBatBallDecision() {
    return isScripted() || flipCoin();
}

bool canTossAgain() {
    return isFirstRunOver() && isOnline();
}

void saveCoinTossState(const char* a_strStep) {
    // During the first run the partial-match file is left as it is.
    if (isFirstRunOver()) CoinTossStep::save(a_strStep);
}

} // namespace

MOXCoinTossLayer::MOXCoinTossLayer() {
    engine::log("CONSTRUCTOR finished MOXCoinTossLayer");
}

MOXCoinTossLayer::~MOXCoinTossLayer() {
    engine::log("DESTRUCTOR finished MOXCoinTossLayer");
}

MOXCoinTossLayer* MOXCoinTossLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                           CPlayerData* a_ptrOppositionCaptain, const std::string& a_strSavedStep) {
    return createScreen<MOXCoinTossLayer>("MOXCoinTossLayer", std::move(a_navigation), std::move(a_hud),
                                          a_ptrOppositionCaptain, a_strSavedStep);
}

bool MOXCoinTossLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrOppositionCaptain,
                            const std::string& a_strSavedStep) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    if (isScripted()) eventLogger().logFirstRunProcessEvents("firstrun_match4_cointoss");
    setScreenName(e_ScreenName::CoinToss);
    buildScreen("coin_toss_screen");
    m_ptrOppositionCaptain = a_ptrOppositionCaptain;
    // The heading is a child of the content node, so the first `resetAllUIElements` takes it away:
    // after `kOpeningSeconds` at the start step, but at once when a saved result is reopened.
    addHeading(kHeading);
    listenToRewardedVideo();
    // Comes last, because a saved result builds its buttons within this call, and they need the
    // screen and the video listeners in place.
    resumeAt(a_strSavedStep);
    return true;
}

// Used only to track a video watched to its end; both numbers are 0 until this is called.
void MOXCoinTossLayer::setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber) {
    m_iDivisionNumber = a_iDivisionNumber;
    m_iSeasonNumber = a_iSeasonNumber;
}

// A result that was saved is not drawn again, so leaving and returning cannot change it.
// `checkResultOfCoinToss` is bypassed, which keeps its log entry and goal events from being
// repeated.
void MOXCoinTossLayer::resumeAt(const std::string& a_strStep) {
    using namespace CoinTossStep;
    if (a_strStep == kWon) {
        saveCoinTossState(kWon);
        tossWon();
    } else if (a_strStep == kLost) {
        // Only the loss is known at this step. The opponent's decision is drawn now and saved over
        // it.
        tossLose();
    } else if (a_strStep == kAskedToBat || a_strStep == kAskedToBowl) {
        // The decision was already drawn, so the same one is shown again.
        optionSelected(a_strStep == kAskedToBat, false);
    } else {
        saveCoinTossState(kStart);
        timers().once(kNextStepTimer, kOpeningSeconds, [this] { addCoinTossScreen(); });
    }
}

// Each step that replaces the screen starts here. Both menu pointers refer to children of the
// content node without owning them, so after the removal one is cleared and the other gets a new
// menu.
void MOXCoinTossLayer::resetAllUIElements() {
    switchHelp("");
    getContentNode()->removeAllChildren();
    m_ptrDecisionMenu = nullptr;
    m_ptrStepMenu = addMenu(getContentNode());
}

void MOXCoinTossLayer::addHeading(const std::string& a_strImage) {
    addSprite(getContentNode(), a_strImage, inBox(0.5F, 0.5F), {0.5, 0.25});
}

MenuItem* MOXCoinTossLayer::addChoice(const char* a_strName, const std::string& a_strImage, Vec2 a_corner,
                                      MenuCallback a_callback) {
    // `a_corner` serves twice: its x is the position across the box, and the whole of it is the
    // button's anchor.
    return addButton(m_ptrStepMenu, a_strName, a_strImage, inBox(a_corner.x, 0.15F), a_corner, std::move(a_callback));
}

void MOXCoinTossLayer::addCoinTossScreen() {
    resetAllUIElements();
    addChoice("head", kHeadsImage, anchor::kBottomLeft,
              [this](MenuItem* a_ptrSender) { coinForTossSelected(a_ptrSender, true); });
    addChoice("tail", kTailsImage, anchor::kBottomRight,
              [this](MenuItem* a_ptrSender) { coinForTossSelected(a_ptrSender, false); });
    switchHelp("coin_toss_screen_head_tails");
}

void MOXCoinTossLayer::coinForTossSelected(MenuItem* a_ptrSender, bool a_bHeads) {
    // The side called stays on show, disabled, while the other is hidden, so no second call can
    // start another coin.
    for (const auto& choice : m_ptrStepMenu->children()) choice->setVisible(choice.get() == a_ptrSender);
    a_ptrSender->setEnabled(false);
    playSoundEffect("tick");
    timers().once(kNextStepTimer, kCallSeconds, [this, a_bHeads] { startCoinAnimation(a_bHeads); });
    switchHelp("");
}

void MOXCoinTossLayer::startCoinAnimation(bool a_bHeadsChosen) {
    // The outcome is settled before the coin moves; the animation only shows it.
    const bool heads = getRandomTossSide(a_bHeadsChosen);
    const bool won = heads == a_bHeadsChosen;
    // A lost toss may lead to a video, so loading starts now to have it ready by the time the
    // opponent's decision appears.
    if (!won && !rewardedVideos().isRewardedVideoAdLoaded()) rewardedVideos().loadRewardedVideoAd();

    auto* coin = place(getContentNode(), MOXSkeletonAnimation::create(kCoinFile, kCoinSheet), inBox(0.5F, 0.5F));
    // With no coin there is no end event to wait for, and the toss would stop here unless the
    // result were handed on directly.
    if (!coin) return coinLanded(won);
    coin->setName("coin");
    coin->setSkin("default");
    coin->setEndListener([this, won](int) { coinLanded(won); });
    // The name joins the side shown and the result. Heads called and won plays "heads_win"; heads
    // called and lost means the coin shows tails, so it plays "tails_lose". The listener is set
    // first so that it is there when the animation ends.
    coin->setAnimation(0, heads ? (won ? "heads_win" : "heads_lose") : (won ? "tails_win" : "tails_lose"));
}

void MOXCoinTossLayer::coinLanded(bool a_bWon) {
    if (isScripted()) eventLogger().logFirstRunProcessEvents("firstrun_match4_cointoss_result");
    // Saved as soon as the coin lands, before the player presses next, so a restart in between
    // keeps the result.
    saveCoinTossState(a_bWon ? CoinTossStep::kWon : CoinTossStep::kLost);
    // Clears the call buttons but not the content node, so the landed coin stays on show.
    m_ptrStepMenu->removeAllChildren();
    addCornerButton(m_ptrStepMenu, kNextButton, "BTN_next.png", anchor::kBottomRight,
                    [this, a_bWon] { checkResultOfCoinToss(a_bWon); });
}

void MOXCoinTossLayer::checkResultOfCoinToss(bool a_bWon) {
    eventLogger().logCoinTossResult(a_bWon, currentMatchNumber());
    if (a_bWon) {
        tossWon();
        dispatchGoalEvents(GoalId::kTossWon, EventName::kBookmakerGoal);
    } else {
        showCaptainThinking();
        // The opponent's decision is not drawn until this pause is over; until then the saved step
        // is still `kLost`.
        timers().once(kNextStepTimer, kThinkingSeconds, [this] { tossLose(); });
    }
    playSoundEffect("forward");
}

void MOXCoinTossLayer::showCaptainThinking() {
    resetAllUIElements();
    Node* content = getContentNode();
    const Vec2 centre = ScreenState::getInstance()->getVisibleCenter();
    // Without a portrait the words appear alone. With a centre height of 400, the portrait's foot
    // is at 240 and the words are at 200.
    if (auto* portrait = place(content, MOXPlayerNode::create(m_ptrOppositionCaptain, kExtended, kHighResolution),
                               {centre.x, centre.y * 0.6F}, anchor::kBottom)) {
        portrait->setScale(1.7F);
        portrait->setFlippedX(true);
    }
    Label* words =
        place(content, createLabel("OPPONENT CAPTAIN\nIS THINKING...", FontSize::Title1, FontStyle::Italic, kWhite),
              {centre.x, centre.y * 0.5F});
    words->setAlignment(HAlign::Centre);
    words->setOutline(kBlack, 8);
}

void MOXCoinTossLayer::tossWon() {
    resetAllUIElements();
    addChoice("bat_first", "BTN_choice_bat.png", anchor::kBottomLeft, [this] { battingOrderSelected(true); });
    addChoice("bowl_first", "BTN_choice_bowl.png", anchor::kBottomRight, [this] { battingOrderSelected(false); });
    switchHelp("coin_toss_screen_bat_ball");
}

void MOXCoinTossLayer::battingOrderSelected(bool a_bBatFirst) {
    optionSelected(a_bBatFirst, true);
    playSoundEffect("tick");
}

void MOXCoinTossLayer::tossLose() {
    optionSelected(getRandomBatBallDecision(), false);
}

// `a_bBatFirst` always speaks of the player's team, whoever decided. The player's own choice
// starts the match at once, while the opponent's is shown first and waits for next.
void MOXCoinTossLayer::optionSelected(bool a_bBatFirst, bool a_bChosenByPlayer) {
    if (!a_bChosenByPlayer) return showOpponentsDecision(a_bBatFirst);
    eventLogger().logCoinTossUserChoice(a_bBatFirst, currentMatchNumber());
    startGamePlay(a_bBatFirst);
}

void MOXCoinTossLayer::showOpponentsDecision(bool a_bBatFirst) {
    // Replaces `kLost`, so that reopening the toss shows this decision and does not draw another.
    saveCoinTossState(a_bBatFirst ? CoinTossStep::kAskedToBat : CoinTossStep::kAskedToBowl);
    resetAllUIElements();
    addSprite(getContentNode(), a_bBatFirst ? "LOGO_choice_bat.png" : "LOGO_choice_bowl.png", inBox(0.5F, 0.5F));

    addButtonsAfterCoinOptionSelected(a_bBatFirst);
    if (isOnline() && rewardedVideos().isRewardedVideoAdLoaded())
        eventLogger().logRewardedVideoEvent(RewardedVideoEventType::CoinTossAvailable);
}

void MOXCoinTossLayer::addButtonsAfterCoinOptionSelected(bool a_bBatFirst) {
    // The same menu under a second name: a pointer that is not null tells the video code that
    // these buttons are on show. It must be set after `resetAllUIElements`, which clears it.
    m_ptrDecisionMenu = m_ptrStepMenu;
    addCornerButton(m_ptrDecisionMenu, kNextButton, "BTN_next.png", anchor::kBottomRight,
                    [this, a_bBatFirst] { startGamePlay(a_bBatFirst); });
    // The button does not depend on a loaded video, since pressing it can fetch one.
    if (canTossAgain())
        addCornerButton(m_ptrDecisionMenu, kTryAgainButton, "BTN_try_again.png", anchor::kBottomLeft,
                        [this] { tryAgainBtnCallback(); });
}

void MOXCoinTossLayer::startGamePlay(bool a_bBatFirst) {
    playSoundEffect("forward");
    reportDone(Bool::create(a_bBatFirst));
}

void MOXCoinTossLayer::tryAgainBtnCallback() {
    eventLogger().logRewardedVideoEvent(RewardedVideoEventType::CoinTossAgain);
    // Checked again because the connection may have gone since the button was added.
    if (!canTossAgain()) return displayHelpHUDForAdFailed();
    if (rewardedVideos().isRewardedVideoAdLoaded()) return playVideo();
    // Raised before the request, so that the loaded or failed event finds it set however soon it
    // comes.
    m_bWaitingForVideo = true;
    setLoaderScreen(true);
    rewardedVideos().loadRewardedVideoAd();
}

void MOXCoinTossLayer::displayHelpHUDForAdFailed() {
    switchHelp(kNoVideoHelp);
}

void MOXCoinTossLayer::playVideo() {
    // Lowered so that a later loaded event does not start another video. `videoEnded` undoes the
    // hidden buttons and the paused music.
    m_bWaitingForVideo = false;
    setTryAgainAndNextButtonVisibility(false, false);
    audio().pauseMusic();
    rewardedVideos().playRewardedVideoAd();
}

// Shared by a failed, a cancelled and a finished video.
void MOXCoinTossLayer::videoEnded() {
    m_bWaitingForVideo = false;
    setLoaderScreen(false);
    audio().resumeMusic();
    setTryAgainAndNextButtonVisibility(true, true);
}

void MOXCoinTossLayer::setTryAgainAndNextButtonVisibility(bool a_bTryAgain, bool a_bNext) {
    // The early load begun in `startCoinAnimation` can fail while another step is on show, and
    // then there are no buttons to change.
    if (!m_ptrDecisionMenu) return;
    if (Node* tryAgain = m_ptrDecisionMenu->child(kTryAgainButton)) tryAgain->setVisible(a_bTryAgain);
    if (Node* next = m_ptrDecisionMenu->child(kNextButton)) next->setVisible(a_bNext);
}

void MOXCoinTossLayer::listenToRewardedVideo() {
    listenInScene(EventName::kRewardedVideoAdLoaded, [this] {
        // The early load raises this event too; nobody is waiting then, so nothing plays.
        if (m_bWaitingForVideo && isOnline()) playVideo();
        setLoaderScreen(false);
    });
    listenInScene(EventName::kRewardedVideoAdFailed, [this] {
        // The flag must be read before `videoEnded` clears it. A failed early load shows no help,
        // as the player did not ask for it.
        if (m_bWaitingForVideo) displayHelpHUDForAdFailed();
        videoEnded();
    });
    listenInScene(EventName::kRewardedVideoAdCancelled, [this] {
        videoEnded();
        // `videoEnded` has just made next visible; it is set to transparent and faded back in.
        if (Node* next = m_ptrDecisionMenu ? m_ptrDecisionMenu->child(kNextButton) : nullptr) {
            next->setCascadesOpacity(true);
            next->setOpacity(0);
            next->run(act::fadeIn(kFadeSeconds));
        }
    });
    listenInScene(EventName::kRewardedVideoAdFinished, [this] {
        videoEnded();
        // Nothing is saved here, so the saved step remains the opponent's earlier decision until
        // the new coin lands.
        addCoinTossScreen();
        KZ::Analytics::getInstance()->trackRewardedVideoEvent("coinToss", m_iDivisionNumber, m_iSeasonNumber);
    });
}

void MOXCoinTossLayer::setHelpHUDVisible(bool a_bOpen) {
    // Only the help about the missing video is cleared on closing; the help that belongs to a step
    // stays.
    if (!a_bOpen && getStringHelpHUD() == kNoVideoHelp) switchHelp("");
}
