/*
 * Plays the rest of an innings without the actors, one drawn result for each tick of a timer,
 * while a graph covers the field. removePaginationMenuForFastTrack swaps the standard loop for
 * this one, and gameLoopFastTrack then chooses each step from m_eState. The timer stops at the end
 * of the innings or the match. The user returns through startGamePlayFromFastTrack or
 * displayInningsEndScoreCard, which both call leaveFastTrack and start the standard loop again. A
 * set m_ptrFastTrackGraph marks fast track as showing, and pauseButtonPressed relies on it too.
 */
#include "framework/EventNames.h"
#include "match/scene/GamePlayInternals.h"
#include "match_ui/fast_track/MOXFastTrackWormGraphLayer.h"

using namespace engine;
using namespace MatchScene;

namespace {

constexpr float kSecondsPerBall = 0.2f;
constexpr float kSecondCheerSeconds = 10.0f;

void playFastTrackCheer() {
    sounds().playSound("cheering_T20.wav", false);
}

} // namespace

void GamePlay::removePaginationMenuForFastTrack(PaginationMenuType a_eType) {
    if (!m_ptrPaginationMenu) return;
    // Saved before the menu's choices take effect, since a resumed match opens with that menu again.
    events().dispatch(EventName::kSaveMatchData);
    dismissPaginationMenu();
    takeTheField(a_eType);
    // Neither OverChange nor ShowScorecard, so the first tick bowls a ball.
    m_eState = GameState::ReadyToBowl;
    // Delays left over from standard play would otherwise go off in the middle of fast track and
    // move the match on a second time.
    m_ptrDelays->unscheduleAllDelays();
    m_ptrBatsman->setBatsmanToDefaultPose();
    setInGamePauseMenuEnabled(false);

    sounds().pauseBgMusic();
    playFastTrackCheer();
    // Scheduled under its own name, so that stopFastTrackEffect can cancel it if the user leaves
    // within the ten seconds.
    timers().once(getFastTrackEffectAction(), kSecondCheerSeconds, playFastTrackCheer);

    m_ptrFastTrackGraph = MOXFastTrackWormGraphLayer::create(controller().getCurrentMatchPhase());
    m_ptrFastTrackGraph->setName("fastTrackUI");
    addChild(m_ptrFastTrackGraph, SceneZ::kFastTrack);
    m_ptrFastTrackGraph->setButtonsVisiblity();
    // The two loops share m_eState, so the standard one must be gone before the fast one starts.
    timers().cancel(Timer::kStandardLoop);
    timers().every(Timer::kFastTrackLoop, kSecondsPerBall, [this] { gameLoopFastTrack(); });
}

void GamePlay::gameLoopFastTrack() {
    if (m_eState == GameState::OverChange)
        changeOverForFastTrack();
    else if (m_eState == GameState::ShowScorecard)
        closeFastTrackedInnings();
    else
        playFastTrackBall();
}

void GamePlay::changeOverForFastTrack() {
    closeOver();
    // Saved at every over, not only where fast track starts and ends: a kill lost every over fast-tracked before it.
    events().dispatch(EventName::kSaveMatchData);
    // The side in the field picks its bowler: the computer's choice while the user bats, the
    // user's own otherwise. This follows the save, so the file holds the match before the change.
    people().selectNextBowler(controller().isUserBatting() ? people().getNextAIBowlerIndex()
                                                           : people().getNextBowlerIndex());
    people().overChanged();
    m_eState = GameState::ReadyToBowl;
    // In the first innings the graph grows over by over; in the second, playFastTrackBall updates
    // it after each ball.
    if (controller().getCurrentMatchPhase() == match_phase::FirstInnings) m_ptrFastTrackGraph->updateNextOver();
}

void GamePlay::playFastTrackBall() {
    // Read before the ball is completed, so the graph follows the innings in which the ball was
    // bowled.
    const bool chasing = controller().getCurrentMatchPhase() == match_phase::SecondInnings;
    m_iBallResult = controller().drawAutomaticResult();
    bowlCompleted();
    updateStatesOnBowlCompletion();
    if (chasing) m_ptrFastTrackGraph->updateBallGraph();
    // A first innings that ends here needs nothing more: its state becomes ShowScorecard, and the
    // next tick closes it.
    if (!m_bMatchEnded) return;

    timers().cancel(Timer::kFastTrackLoop);
    // The ball number is 0 after an over's last ball. A match won on the fourth ball leaves its
    // over open.
    if (controller().getBallNumber() == 0) closeOver();
    events().dispatch(EventName::kSaveMatchData);
}

void GamePlay::closeFastTrackedInnings() {
    // Cancelled first, which also tells displayInningsEndScoreCard that the innings is already
    // closed.
    timers().cancel(Timer::kFastTrackLoop);
    closeOver();
    m_ptrFastTrackGraph->updateNextOver();
    controller().setLastOverOfFirstInningsFastTracked(true);
    events().dispatch(MatchEvent::kInningsEndScorecardDisplayed);
}

std::string_view GamePlay::getFastTrackEffectAction() const {
    return Timer::kFastTrackEffect;
}

void GamePlay::stopFastTrackEffect() {
    timers().cancel(getFastTrackEffectAction());
}

void GamePlay::leaveFastTrack() {
    sounds().resumeBgMusic();
    sounds().stopAllEffects();
    // The second cheer may still be waiting on its timer, where stopping the sounds that are
    // playing does not reach it.
    stopFastTrackEffect();
    if (m_ptrFastTrackGraph) m_ptrFastTrackGraph->removeFromParent();
    m_ptrFastTrackGraph = nullptr;
}

void GamePlay::startGamePlayFromFastTrack() {
    // A completed innings has no over to go back to; displayInningsEndScoreCard is the way out of
    // that one.
    if (!m_ptrFastTrackGraph || m_bInningsCompleted) return;
    // An over whose bowler and ends have already changed keeps them: the innings manager knows the change is made.

    if (m_eState == GameState::OverChange) closeOver();
    leaveFastTrack();
    controller().setInningsType(innings_type::Manual);
    startStandardLoop();
    overChange();
}

void GamePlay::displayInningsEndScoreCard() {
    if (!m_ptrFastTrackGraph) return;
    // A timer still running means that no tick has closed the innings yet, so it is closed here;
    // otherwise it would be closed twice.
    if (timers().isScheduled(Timer::kFastTrackLoop)) closeFastTrackedInnings();
    leaveFastTrack();
    startStandardLoop();
    displayScorecard();
}
