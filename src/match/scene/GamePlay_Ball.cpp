/*
 * Takes one ball from the run-up to its entry on the HUD. Events from the ball set its result,
 * which the later steps read; a delay after it reaches the bat then books that result with the
 * controller and the players' manager. Only after this booking can the controller say whether the
 * innings or the match is over. The score animation and the batsman's stroke then run side by
 * side, and once both have ended the HUD is updated and the next state chosen.
 */
#include "match/scene/GamePlayInternals.h"

using namespace engine;
using namespace MatchScene;

namespace {

constexpr float kBatsmanShotSeconds = 2.0f;
/// From the inside edge to the stumps.
constexpr float kPlayedOnSeconds = 1.0f / 15;

constexpr std::string_view kCaughtAndBowled = "legside_slog_out";
// Ball sequences that end in a wicket off the bat, with the animation for each. A sequence not
// listed leaves the animation at None, as bowlDelivery set it.
constexpr std::pair<std::string_view, e_HUD_Spine_Animation> kDismissalsOffTheBat[] = {
    {"awkward_hook_out", e_HUD_Spine_Animation::Bowled}, {"off_drive_out", e_HUD_Spine_Animation::Bowled},
    {kCaughtAndBowled, e_HUD_Spine_Animation::Caught},   {"pull_out", e_HUD_Spine_Animation::Caught},
    {"cut_out", e_HUD_Spine_Animation::Caught},
};

} // namespace

void GamePlay::playBowlerAnimation() {
    // Tests and sets the flag in one step, so a second run-up is turned away until
    // updateStatesOnBowlCompletion has cleared it.
    if (std::exchange(m_bBallInProgress, true)) {
        engine::log("playBowlerAnimation() is called but isPlayingBowlerAnimation = false");
        return;
    }
    m_ptrBatsman->playStanceSequence();
    m_ptrBall->resetAllShotObjects();
    m_ptrBowler->playBowlerAnimation(people().getCurrentBowler()->getPlayerDataModel()->getBowlerAnimationName(),
                                     match().getBallColour());
}

void GamePlay::bowlDelivery() {
    // Cleared for each delivery, so that a ball which sets neither does not inherit the last one's
    // runs or dismissal.
    m_iBallResult = 0;
    m_eScoreAnimation = e_HUD_Spine_Animation::None;
    m_ptrGameType->bowl(*this);
    // Has to follow the game type's bowl, so that a result settled there is used and not the zero
    // above, and to precede the start of the flight.
    if (isAutoPlay()) m_ptrBall->setAutoPlayFrameForRuns(m_iBallResult);
    m_ptrBall->startBallAnimation();
    m_eState = GameState::BallInFlight;
    m_ptrTapMenu->setEnabled(!isAutoPlay());
}

void GamePlay::ballSelectedShotEvent(const BallOutput& a_output) {
    m_iBallResult = a_output.m_iRuns;
    if (m_iBallResult == kWicket) {
        for (const auto& [sequence, animation] : kDismissalsOffTheBat)
            if (sequence == a_output.m_strBallSequence) m_eScoreAnimation = animation;
        // Played on: the stumps fall a fifteenth of a second later, which is two of the ball's
        // frames at thirty a second.
        if (m_eScoreAnimation == e_HUD_Spine_Animation::Bowled)
            later(kPlayedOnSeconds, [this] { m_ptrGameType->bowled(*this); });
        if (a_output.m_strBallSequence == kCaughtAndBowled)
            m_ptrBowler->playBowlerAnimation("Catch_legside_slog_out", "white");
    }
    m_ptrBatsman->playShotAnimation(a_output.m_strBatsmanShot, m_iBallResult, a_output.m_bEarly);
    // While this delay runs, a score animation that ends cannot close the ball. At double speed it
    // lasts one second instead of two.
    m_ptrDelays->scheduleDelay(Delay::kAfterBatsmanShot, atPlaySpeed(kBatsmanShotSeconds));
    m_ptrGameType->ballSelectedShotEvent(*this, a_output);
}

void GamePlay::ballHitBatsmanEvent(const BallOutput& a_output) {
    m_iBallResult = a_output.m_iRuns;
    m_ptrTapMenu->setEnabled(false);
    m_ptrBatsman->playShotAnimation(a_output.m_strBatsmanShot, false);
    // A stroke may already have started the delay. It is then left to run out and not started
    // afresh, which would hold up the end of the ball.
    if (!m_ptrDelays->isDelayActive(Delay::kAfterBatsmanShot))
        m_ptrDelays->scheduleDelay(Delay::kAfterBatsmanShot, atPlaySpeed(kBatsmanShotSeconds));
    m_ptrGameType->ballHitBatsmanEvent(*this, a_output);
}

// Schedules no stroke delay. If the batsman offered no shot, the end of the score animation alone
// closes the ball.
void GamePlay::ballHitStumpsEvent(const BallOutput& a_output) {
    m_iBallResult = a_output.m_iRuns;
    m_ptrTapMenu->setEnabled(false);
    m_ptrGameType->bowled(*this);
    m_ptrGameType->ballHitStumpsEvent(*this);
}

void GamePlay::ballReachedBatEvent(float a_fSeconds) {
    m_ptrDelays->scheduleDelay(Delay::kAfterBallReachedBat, atPlaySpeed(a_fSeconds));
}

void GamePlay::bowlCompleted() {
    // Runs before the ball is booked, while the controller's figures are still those from before
    // it.
    logUserCaptainBattingWithSpecialBatEvent();
    controller().updateInningsStats(m_iBallResult);
    people().updateTeamData(m_iBallResult);
    m_ptrTapMenu->setEnabled(false);
    // Valid only after the booking above, which counts this ball. The flags are kept here because
    // the controller may move on to the next innings while the scene still shows this one.
    m_bInningsCompleted = controller().isInningsCompleted();
    m_bMatchEnded = controller().isMatchCompleted();
    // An over that ends the match is closed as fast track closes it: no over change came to count it.
    if (m_bMatchEnded && !isFastTrack() && controller().getBallNumber() == 0) closeOver();
    if (!isFastTrack()) playBallScoreAnimation();
}

void GamePlay::playBallScoreAnimation() {
    engine::log("playBallScoreAnimation called");
    m_ptrGameType->playUmpireAndFielderAnimationWithRuns(m_iBallResult, *this);
    celebrate(m_iBallResult);
    // Stands between the celebration and the game type's score animation, so that a hat-trick
    // replaces the dismissal, say Bowled, before the animation is chosen.
    if (people().getHatrickCounterValue() == TManager::kHatTrick) showHatrick();
    m_ptrGameType->playBallScoreAnimation(*this);
}

void GamePlay::showHatrick() {
    m_eScoreAnimation = e_HUD_Spine_Animation::HatTrick;
    playSkyFireworks();
}

// A ball is over when both its score animation and the batsman's stroke are, whichever ends last.

void GamePlay::hudSpineDispatchedEvent(Object* /*a_ptrAnimation*/) {
    ballScoreAnimationCompleted();
}

// If the score animation ends 1.5 seconds into a two-second stroke, the ball is only marked here
// and batsmanShotCompleted closes it at 2. If it ends at 3, the ball is closed here. A match that
// is over does not wait for the stroke.
void GamePlay::ballScoreAnimationCompleted() {
    if (m_bMatchEnded) {
        // The last ball is put on the board too, which otherwise showed the score before it under the result.
        updateHud();
        playMatchEndAnimation();
    } else if (m_ptrDelays->isDelayActive(Delay::kAfterBatsmanShot))
        m_bScoreShownDuringShot = true;
    else
        updateStatesOnBowlCompletion();
}

void GamePlay::batsmanShotCompleted() {
    // An animation still running is left to finish; only an idle batsman is put back in his
    // default pose.
    if (!m_ptrBatsman->getIsAnimationRunning()) m_ptrBatsman->setBatsmanToDefaultPose();
    m_ptrBowler->resetBowlerAnimation();
    if (std::exchange(m_bScoreShownDuringShot, false)) updateStatesOnBowlCompletion();
}

/// The one update of the HUD for a ball, which also changes the ends after an odd number of runs.
void GamePlay::updateHud() {
    people().updateHUD(m_iBallResult);
}

void GamePlay::updateStatesOnBowlCompletion() {
    // Cleared before the game type is called, since both playBowlerAnimation and
    // updateBatsmanState refuse to act while it is set.
    m_bBallInProgress = false;
    updateHud();
    m_ptrGameType->updateStatesOnBowlCompletion(*this);
    // With the innings over no next ball is lined up, so the choice of state below is skipped.
    if (m_bInningsCompleted) {
        setInGamePauseMenuEnabled(false);
        hideBattingControls();
        return;
    }
    const int ballNumber = controller().getBallNumber();
    if (isFastTrack())
        updateGameStateForFastTrack(ballNumber);
    else if (isAutoPlay())
        updateGameStateForAutoPlay(ballNumber);
    else
        m_ptrGameType->updateGameStateAfterBowlCompletion(*this, m_iBallResult, ballNumber);
}

void GamePlay::updateGameStateForFastTrack(int a_iBallNumber) {
    // The ball has been counted by now, so 0 means that the over is complete, while 3 means that
    // it goes on.
    m_eState = a_iBallNumber == 0 ? GameState::OverChange : GameState::ReadyToBowl;
}

void GamePlay::updateGameStateForAutoPlay(int a_iBallNumber) {
    m_ptrGameType->updateGameStateAfterBowlCompletion(*this, m_iBallResult, a_iBallNumber);
    // Overrides the game type's choice for a wicket in mid-over when the user is fielding. A
    // wicket on the last ball of an over keeps the state chosen above.
    if (m_iBallResult == kWicket && a_iBallNumber != 0 && !controller().isUserBatting())
        m_eState = GameState::BatsmanWalking;
}

void GamePlay::updateBatsmanState() {
    // A celebration or a walk that ends early must not start the next ball before this one is over.
    if (m_bBallInProgress || m_bInningsCompleted || m_ptrFastTrackGraph || m_ptrBatsman->getIsAnimationRunning())
        return;
    const bool midOver = controller().getBallNumber() != 0;
    // With a menu open the state stays as it is, so that no ball is bowled behind it.
    if (midOver && !m_ptrPaginationMenu) m_eState = GameState::ReadyToBowl;
    // The hands are set up again only if another batsman may be on strike: after a single or a
    // wicket, or between overs, but not after a two in mid-over.
    if (!midOver || changesEnds(m_iBallResult) || m_iBallResult == kWicket)
        m_ptrGameType->changeBatsmanBowlingHand(*this);
}

void GamePlay::batsmanWalkedOut() {
    // With the user fielding, the next batsman is picked here without a menu. The HUD is told only
    // afterwards, so that it shows the new man.
    if (!controller().isUserBatting()) {
        m_eState = GameState::BatsmanWalking;
        people().selectNewBatsman(people().getCurrentStrikerEndBatsman());
        events().dispatch(MatchEvent::kUpdateBatsmenOnHUD);
    }
    m_ptrGameType->batsmanWalkedOut(*this);
}
