/*
 * Runs a match on screen, from the loader to the end of play. A loop acts each frame on the
 * current state; the states it acts on pass to another as soon as their step has started, and the
 * way back comes from match events, named delays or a menu that closes. The field is built first,
 * then the listeners are added, then the loop starts, because both use the nodes built. One-shot
 * steps run on a timeline node and loops on the layer itself. Ending the match silences all of
 * these before the result is announced.
 */
#include "framework/EventNames.h"
#include "match/scene/GamePlayInternals.h"
#include "match/scene/ScreenShakeAction.h"
#include "match_ui/between_overs/PaginationMenu.h"
#include "match_ui/hud/MOXTutorialOverlayLayer.h"
#include "skeleton/SkeletonData.h"
#include "vector_animation/SequenceData.h"

using namespace engine;
using namespace MatchScene;

namespace {

// Set by the constructor and looked up by getRunning, which finds the layer by this name alone.
constexpr const char* kLayerName = "gamePlay";
constexpr float kLoaderSeconds = 1.0f;
constexpr float kMenuMusicFadeSeconds = 1.75f;
// A tenth of a second longer than the fade of the menu music, so the two do not overlap.
constexpr float kAmbienceStartSeconds = 1.85f;
constexpr float kBowlingBannerSeconds = 0.5f;
constexpr float kSixShakeSeconds = 0.4f;
constexpr float kSixShakeStrength = 8.0f;

} // namespace

// The game type moves into the layer, which owns it from here on. The layer sits inside a plain
// outer one, which is why getRunning looks among the scene's children.
Node* GamePlay::createGamePlayScene(std::unique_ptr<GameType> a_ptrGameType) {
    Layer* scene = Layer::create();
    scene->setName(kSceneName);
    scene->addChild(make<GamePlay>(std::move(a_ptrGameType)));
    return scene;
}

GamePlay* GamePlay::getRunning() {
    return director().scene() ? director().scene()->child<GamePlay>(kLayerName) : nullptr;
}

GamePlay::GamePlay(std::unique_ptr<GameType> a_ptrGameType)
    : m_ptrGameType(std::move(a_ptrGameType)), m_ptrDelays(CDelayUtility::create(kFramesPerSecond)) {
    setName(kLayerName);
    m_ptrTimeline = Node::create();
    addChild(m_ptrTimeline);
    // These two are registered at construction and not in listenToMatch, which runs only once the
    // field has been built.
    listenInScene(EventName::kShowRestorePopupEngine, [this] { displayRestoreDataPopupEvent(); });
    listenInScene(EventName::kShowBlockchainPopupEngine, [this] { displayBlockchainUI(); });
}

// The wait was ended on leaving the scene: a match left for the next is freed only once the next one's loader waits.
GamePlay::~GamePlay() {
    engine::log("GAMEPLAY Distructor Called");
}

// The field is built a second after the loader shows. At the game's own pace the workers have read ahead all it needs
// by then; what one has not finished, the set-up waits for or reads itself.
void GamePlay::onEnter() {
    showLoader();
    setKeysEnabled(true);
    // Switched on only while the loader's assets are unfinished. Both the timer below and onExit
    // switch it off, so leaving within the first second does not keep the wait going.
    setWaitingForWorkers(isPreparing());
    timers().after(kLoaderSeconds, [this] {
        setWaitingForWorkers(false);
        setupGameplayScene();
    });
}

bool GamePlay::isPreparing() const {
    return !assets().isReady(m_ptrLoaderAssets);
}

// After a finished match stopPlay has already stopped the listeners and destroyed the HUD, so both
// calls must bear being made twice.
void GamePlay::onExit() {
    setWaitingForWorkers(false);
    stopListening();
    people().destroyHUD();
}

void GamePlay::listenToMatch() {
    // Wraps a handler that takes a ball's output. An event whose data is of another type is
    // dropped, so the handlers need no check of their own.
    const auto listenToBall = [this](const char* a_strEvent, void (GamePlay::*a_handler)(const BallOutput&)) {
        listen(a_strEvent, [this, a_handler](Object* a_ptrData) {
            if (const auto* output = cast<BallOutput>(a_ptrData)) (this->*a_handler)(*output);
        });
    };
    listenToBall(MatchEvent::kShotSelected, &GamePlay::ballSelectedShotEvent);
    listenToBall(MatchEvent::kBallHitBatsman, &GamePlay::ballHitBatsmanEvent);
    listenToBall(MatchEvent::kBallHitStumps, &GamePlay::ballHitStumpsEvent);
    listen(MatchEvent::kBallBounced, [] { sounds().playSoundEffect("ball_pitch"); });
    listen(MatchEvent::kBallMissed, [] { engine::log("Ball missed"); });
    // Until now the ball shares layer 3 with the bowler, behind the batsman at 4 and the stumps at
    // 5. Past the bat it is nearer the camera than both, at 6.
    listen(MatchEvent::kBallPassedTimingWindow, [this] { m_ptrBall->setZOrder(FieldZ::kBallPastBatsman); });
    listen(MatchEvent::kBallReachedBat, [this](Object* a_ptrData) { ballReachedBatEvent(unbox<float>(a_ptrData)); });
    listen(MatchEvent::kShakeScreenForSix,
           [this] { run(ScreenShakeAction::actionWithDuration(kSixShakeSeconds, kSixShakeStrength)); });

    // Goes through the timeline even with no wait, so that a delivery is held or cancelled
    // together with the other one-shot steps.
    listen(MatchEvent::kBowlerThrownBall, [this] { later(0, [this] { bowlDelivery(); }); });
    listen(MatchEvent::kBatsmanStance, [this] { m_ptrBatsman->playStanceAnimation(isFlairAllowed()); });
    listen(MatchEvent::kFielderCrouch, [this](Object* a_ptrData) { fielderCrouchEvent(textOf(a_ptrData)); });
    listen(MatchEvent::kBatsmanWalkedOff, [this] { batsmanWalkedOut(); });
    listen(MatchEvent::kBatsmanCompletedAnimation, [this] {
        m_ptrBatsman->addStanceSequence();
        m_ptrGameType->batsmanCompletedAnimation(*this);
    });

    // The animation's cue to update the HUD goes unheard: the HUD is updated once, when the ball's states are, and a
    // second update would change ends twice after a 1 or a 3.
    listen(MatchEvent::kScoreAnimationCompleted, [this](Object* a_ptrData) { hudSpineDispatchedEvent(a_ptrData); });
    listen(MatchEvent::kPerfectOverCompleted, [this] {
        m_bPerfectOver = true;
        playSkyFireworks();
    });
    listen(MatchEvent::kDelayCompleted, [this](Object* a_ptrData) { delayIntervalExpiredEventListener(a_ptrData); });
    listen(EventName::kPauseMatch, [this] { pauseButtonPressed(); });
}

void GamePlay::setupGameplayScene() {
    sounds().switchSoundEffects(false);
    sounds().stopBackgroundMusic(kMenuMusicFadeSeconds);
    later(kAmbienceStartSeconds, [this] { playBackgroundMusic(); });

    engine::log("setupGameplayScene called");
    setupStadium();
    setupControls();
    setupInGamePauseButton();
    setupHUD();
    m_ptrTutorial = MOXTutorialOverlayLayer::create();
    addChild(m_ptrTutorial, SceneZ::kTutorial);

    // Has to follow the set-up calls above: the handlers use the ball, the batsman and the
    // controls without a null check.
    listenToMatch();
    startStandardLoop();
    timers().every(Timer::kPlayTime, 1.0f, [] { controller().incrementTimePlayedInSeconds(); });
    engine::log("game started");
    // Set last, since stopPlay takes it as proof that the buttons and the ball exist.
    m_bSetUp = true;
}

void GamePlay::later(float a_fSeconds, std::function<void()> a_step) {
    m_ptrTimeline->timers().after(a_fSeconds, std::move(a_step));
}

// The fast-track loop is cancelled first, so that two loops do not drive the same state.
void GamePlay::startStandardLoop() {
    timers().cancel(Timer::kFastTrackLoop);
    timers().eachFrame(Timer::kStandardLoop, [this] { gameLoopStandard(); });
}

void GamePlay::gameLoopStandard() {
    // Returning before the ticks are counted also freezes the named delays, so a pause does not
    // eat into the time between two steps.
    if (m_ptrPauseMenu) return;
    m_ptrDelays->updateTicks();
    switch (m_eState) {
        // Reached on the first frame and again after resetState, so removeLoader is also called
        // when the loader has long gone.
        case GameState::InningsStart:
            removeLoader();
            controller().setLastOverOfFirstInningsFastTracked(false);
            overChange();
            break;
        // The finished over is saved and logged before the menu opens, because the menu can put
        // another bowler in place of the one who bowled it.
        case GameState::OverChange:
            closeOver();
            overChange();
            break;
        case GameState::BowlingBanner:
            if (!m_ptrDelays->isDelayActive(Delay::kAfterBowlingBanner)) m_eState = GameState::ReadyToBowl;
            break;
        // The state moves on before the run-up starts; otherwise the next frame would start it
        // again.
        case GameState::ReadyToBowl:
            m_eState = GameState::RunUp;
            setInGamePauseMenuEnabled(true);
            showBattingControls();
            playBowlerAnimation();
            break;
        case GameState::ShowScorecard:
            displayScorecard();
            // A finished innings comes here instead of to OverChange, so its last over is closed
            // here. The menu has already set the state to Waiting, which keeps this from running
            // twice.
            if (m_bInningsCompleted) {
                closeOver();
                events().dispatch(MatchEvent::kInningsEndScorecardDisplayed);
            }
            break;
        case GameState::InningsReset: resetState(); break;
        default: break;
    }
}

void GamePlay::delayIntervalExpiredEventListener(Object* a_ptrData) {
    const std::string name = textOf(a_ptrData);
    if (name.empty()) {
        engine::log("ERROR: Invalid input argument passed to GamePlay::delayIntervalExpiredEventListener");
        return;
    }
    // Taken off before its step runs, so that a step which asks whether the delay is active, or
    // schedules it again, finds it ended.
    m_ptrDelays->unscheduleDelay(name);
    // The banner's delay has no branch here: the loop polls for its end in the BowlingBanner
    // state.
    if (name == Delay::kAfterBallReachedBat)
        bowlCompleted();
    else if (name == Delay::kAfterZeroRuns)
        ballScoreAnimationCompleted();
    else if (name == Delay::kAfterBatsmanShot)
        batsmanShotCompleted();
    engine::log("GamePlay::delayIntervalExpiredEventListener routine - \"%s\" key's delay interval has expired.",
                name.c_str());
}

void GamePlay::closeOver() {
    controller().getCurrentInningsData()->saveOversData();
    logRawRunEvent(people().getHudCurrentBolwer());
}

// A tutorial over is not logged, but its completion is still announced.
void GamePlay::logRawRunEvent(const Player* a_ptrBowler) {
    if (!controller().getIsTutorialMode()) controller().logRawRunEvent(a_ptrBowler);
    events().dispatch(MatchEvent::kOverCompleted);
}

void GamePlay::overChange() {
    setInGamePauseMenuEnabled(false);
    showPaginationMenu(PaginationMenuType::OverChange);
    m_ptrGameType->overChange(*this);
}

void GamePlay::displayScorecard() {
    using enum PaginationMenuType;
    // The order matters, as the last ball of a match can complete the innings as well. With
    // neither flag set, the card is for a wicket.
    showPaginationMenu(m_bMatchEnded ? MatchEnd : m_bInningsCompleted ? InningsEnd : Wicket);
}

// Waiting has no case in the loop, so play stands still until the menu is removed. The actors go
// back to normal speed meanwhile; removePaginationMenu restores that of automatic play.
void GamePlay::showPaginationMenu(PaginationMenuType a_eType) {
    m_eState = GameState::Waiting;
    m_ptrTapMenu->setEnabled(false);
    m_ptrSpeedButton->setVisible(false);
    resetActors();
    resetSpineSpeeds(1.0f);
    m_ptrPaginationMenu = PaginationMenu::create(a_eType);
    addChild(m_ptrPaginationMenu, SceneZ::kPaginationMenu);
}

// The pointer is cleared before the menu leaves, so code that runs during its removal already sees
// no menu, and a second call does nothing.
void GamePlay::dismissPaginationMenu() {
    // As it leaves the scene, the menu hands its choice of batsmen and bowler to the innings manager.
    if (Node* menu = std::exchange(m_ptrPaginationMenu, nullptr)) menu->removeFromParent();
}

void GamePlay::removePaginationMenu(PaginationMenuType a_eType) {
    if (!m_ptrPaginationMenu) return;
    if (controller().getIsTutorialMode()) m_ptrTutorial->updateState();
    // Must come before the steps below, which work with the batsmen and bowler the menu hands over
    // as it goes.
    dismissPaginationMenu();
    m_ptrGameType->removePaginationMenu(*this, a_eType);
    // After the last ball of an innings nobody takes the field; resetState prepares the next one.
    if (m_bInningsCompleted) return;

    takeTheField(a_eType);
    if (a_eType == PaginationMenuType::OverChange) {
        m_ptrDelays->scheduleDelay(Delay::kAfterBowlingBanner, kBowlingBannerSeconds);
        m_eState = GameState::BowlingBanner;
    } else {
        // No state is set here, unlike after an over change, where the banner's delay leads to the
        // next ball.
        m_ptrBatsman->playWalkOnAnimation();
    }
    m_ptrSpeedButton->setVisible(isAutoPlay());
    resetSpineSpeeds(controller().getAutoPlayTimeScale());
}

/// Puts the batsmen and the bowler chosen in the menu in their places.
void GamePlay::takeTheField(PaginationMenuType a_eType) {
    if (a_eType == PaginationMenuType::OverChange) startNewOver();
    batsmanChanged();
}

void GamePlay::batsmanChanged() {
    m_ptrGameType->setupBatsmanBowlingHand(*this);
}

void GamePlay::startNewOver() {
    // The view changes ends with each over: with 0 overs completed it is stadium_end_02, with 1
    // stadium_end_01, with 2 stadium_end_02 again.
    m_ptrStadium->setSkin(controller().getOversCompleted() % 2 == 1 ? "stadium_end_01" : "stadium_end_02");
    // The over-change menu also opens in mid-over: after a resume, and when fast track is cancelled.
    if (controller().getBallNumber() == 0) people().overChanged();
}

void GamePlay::resetState() {
    m_eState = GameState::InningsStart;
    // While this is set, removePaginationMenu puts nobody on the field and updateBatsmanState
    // starts no ball, so it must be cleared before the loop opens the new innings.
    m_bInningsCompleted = false;
    m_ptrBall->stopCurrentAnimation();
    m_ptrScoreAnimator->stop();
    resetActors();
    m_ptrBatsman->setBatsmanToDefaultPose();
    m_ptrBatsman->colorBatsmanKit();
    m_ptrBowler->colorBowler();
    resetAllFielders();
    recolorAllFielders();
    batsmanChanged();
    setupHUD();
    playBackgroundMusic();
}

void GamePlay::playMatchEndAnimation() {
    // stopPlay sets this state, so a second call neither repeats the fireworks nor announces the
    // result again.
    if (m_eState == GameState::MatchEndShown) return;
    leaveFastTrack();
    engine::log("playMatchEndAnimation called");
    m_ptrScoreAnimator->playHUDScoreAnimation(e_HUD_Spine_Animation::GameOver);
    playSkyFireworks();
    displayMatchEndScreen();
}

void GamePlay::displayMatchEndScreen() {
    stopPlay();
    events().dispatch(EventName::kSaveMatchData);
    // A forfeited match has an event of its own and skips the fade of the ambience. It is saved
    // all the same.
    if (m_bForfeited) return controller().dispatchMatchForfeitEvent();
    sounds().stopBackgroundMusic(kAmbienceFadeSeconds);
    controller().dispatchMatchEndEvent();
}

/// Leaves the scene a mere picture until it is replaced: from here on the innings manager has no teams.
void GamePlay::stopPlay() {
    m_eState = GameState::MatchEndShown;
    m_bMatchEnded = true;
    // Listeners, timers and delays go first, so that none of them can start a step on a scene that
    // is being taken down.
    stopListening();
    timers().cancelAll();
    m_ptrTimeline->timers().cancelAll();
    m_ptrDelays->unscheduleAllDelays();
    dismissPaginationMenu();
    dismissPauseMenu();
    people().destroyHUD();
    // Has to follow dismissPaginationMenu: a menu still open passes its choice to the innings
    // manager as it leaves, and that needs the teams.
    people().matchEnded();
    sounds().stopAllEffects();
    // A match can be stopped while the loader still shows. The controls and the ball are null
    // then, so the rest is skipped.
    if (!m_bSetUp) return;

    setInGamePauseMenuEnabled(false);
    m_ptrTapMenu->setEnabled(false);
    m_ptrSpeedButton->setVisible(false);
    m_ptrBall->stopCurrentAnimation();
    removeDuck();
}
