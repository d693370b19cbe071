/*
 * Drives a running match frame by frame, so that a test can answer menus and hit balls as a player
 * would. Waiting is done by polling: runUntil steps one frame at a time until a condition holds,
 * and the other helpers build on it. A test calls open to reach the first menu, then bat, which
 * clears menus, taps each ball at a chosen frame and waits for it to end.
 */
#pragma once

#include <future>

#include "engine/base/BackgroundWork.h"
#include "match/MatchTest.h"
#include "match/scene/GamePlay.h"

/// The match on screen. Menus are answered through the scene, and the ball is hit by real touches.
class OnScreen : public MatchTest {
protected:
    static constexpr int kMoreJobsThanWorkers = 64;
    static constexpr int kPatienceFrames = 60 * engine::kFramesPerSecond;

    static GamePlay& game() { return *GamePlay::getRunning(); }

    // The condition is read before a frame is run, so one that already holds costs no time. A
    // match that hangs ends in an exception naming its state instead of an endless loop.
    static void runUntil(const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > kPatienceFrames)
                throw std::runtime_error(engine::format("stuck in state %d", static_cast<int>(game().getGameState())));
            runFrames(1);
        }
    }

    /// Holds every worker until the answer is released, with more jobs than there are workers, so that nothing read
    /// ahead is done before then.
    static std::promise<void> holdEveryWorker() {
        // The caller must keep the returned promise: destroying it unset also makes the shared
        // future ready and lets the jobs go.
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        for (int job = 0; job < kMoreJobsThanWorkers; ++job) engine::runInBackground([released] { released.wait(); });
        return release;
    }

    static bool menuIsUp() { return game().getGameState() == GameState::Waiting; }

    void open(coin_toss_result toss = coin_toss_result::UserBatsFirst) {
        start(toss);
        runFrames(1);
        runUntil(menuIsUp);
    }

    static PaginationMenuType menuType() {
        if (game().getInningsCompleted()) return PaginationMenuType::InningsEnd;
        // A ball number of 0 means OverChange whatever the last ball was, and back() is not
        // reached.
        const bool wicket = innings().getBallNumber() != 0 && innings().getBallByBallOversData().back() == W;
        return wicket ? PaginationMenuType::Wicket : PaginationMenuType::OverChange;
    }

    static void continuePlay() {
        controller().setInningsType(controller().isUserBatting() ? innings_type::Manual : innings_type::AutoPlay);
        game().removePaginationMenu(menuType());
        engine::events().dispatch(MatchEvent::kUpdateBatsmenOnHUD);
        // While the innings has no ball played, this wait ends at once, whatever the state.
        runUntil([] { return game().getGameState() == GameState::RunUp || innings().getBallsPlayed() == 0; });
        runFrames(2);
    }

    static void startFastTrack() {
        controller().setInningsType(innings_type::Simulated);
        game().removePaginationMenuForFastTrack(menuType());
    }

    static BallSighting awaitFrame(int framesOff) {
        // The count goes negative after the sweet spot: framesOff 4 waits for -4 or less, and -3
        // returns with three frames to go.
        runUntil([=] { return game().sightBall() && game().sightBall()->m_iFramesToSweetSpot <= -framesOff; });
        return *game().sightBall();
    }

    /// Until the next run-up, the next menu or the end.
    static void finishBall() {
        runUntil([] { return game().getGameState() != GameState::BallInFlight; });
        runUntil([] {
            const GameState state = game().getGameState();
            return state == GameState::RunUp || state == GameState::Waiting || state == GameState::MatchEndShown;
        });
    }

    /// Taps each ball this many frames from its sweet spot.
    static void bat(const std::vector<int>& taps) {
        for (int framesOff : taps) {
            while (menuIsUp()) continuePlay();
            tap(awaitFrame(framesOff).m_ptrButton);
            finishBall();
        }
    }

    static std::vector<std::string> textsOf(const std::string& plate) {
        std::vector<std::string> texts;
        // A std::function, so that the lambda can call itself; a node's own text comes before its
        // children's.
        const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
            if (const auto* label = engine::cast<engine::Label>(node)) texts.push_back(label->text());
            for (const engine::Node* child : node->children()) collect(child);
        };
        collect(game().findDescendant(plate));
        return texts;
    }
};
