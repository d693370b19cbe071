/*
 * Plays matches on screen, a chosen number of frames at a time, and checks scene, HUD and figures
 * against each other. open() brings a match to its first menu, continuePlay() leaves a menu,
 * awaitFrame() runs to a given frame of the ball and returns the button to tap, and finishBall()
 * carries the ball to its end. bat() does this for a list of timings, counted in ball frames from
 * the sweet spot with late ones positive: 0 is a six, 1 either way a four, and 5 late a wicket.
 */
#include <future>

#include "data/records/MOXUserData.h"
#include "engine/base/BackgroundWork.h"
#include "framework/ScreenState.h"
#include "match/MatchAnalytics.h"
#include "match/actors/Batsman.h"
#include "match/actors/Stumps.h"
#include "match/delivery/Ball.h"
#include "match/scene/OnScreen.h"
#include "match/scene/ScreenShakeAction.h"
#include "match_ui/hud/HitButtons.h"
#include "shell/KZShellController.h"
#include "vector_animation/VectorAnimation.h"

using namespace engine;
using enum coin_toss_result;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(OnScreen, TapsScoreAndTheHUDFollows) {
    open();
    EXPECT_THAT(textsOf("hud_score"), IsSupersetOf({"H  0/0", "CURRENT RR", "0.0"}));
    // One six from one ball is projected over the innings' 30 balls, hence 180.
    bat({0});
    EXPECT_THAT(textsOf("hud_score"), IsSupersetOf({"H  6/0", "PROJECTED", "180"}));
    // Four frames late is a single, which puts H1 on strike, and one frame early is a four, which
    // keeps him there.
    bat({4, -1});
    EXPECT_EQ(strikerId(), "H1");
    EXPECT_THAT(textsOf("hud_overs"), IsSupersetOf({"0.3 (5)", "6", "1", "4", "A10"}));
    // These come out as a wicket, a two and a single, and complete the over.
    bat({5, 3, -4});
    EXPECT_EQ(innings().getBallByBallOversData(), (std::vector{6, 1, 4, W, 2, 1}));
    EXPECT_THAT(textsOf("hud_overs"), Contains("1.0 (5)"));
    EXPECT_NE(savedMatch(), nullptr);
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(OnScreen, TheFieldIsBuiltAtTheLoadersSecondWhateverTheWorkersStillRead) {
    Graphics* const before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    // Holds the workers until the promise is set, so nothing read ahead can finish. It is set
    // after the checks, since an earlier release could let the workers supply what the set-up must
    // be able to read alone.
    std::promise<void> release = holdEveryWorker();

    start(UserBatsFirst);
    // 0.9 seconds is still within the loader's second, and the 0.2 run further down cross it.
    runSeconds(0.9);
    EXPECT_TRUE(isWaitingForWorkers());
    EXPECT_NE(game().findDescendant("match_loader"), nullptr);
    EXPECT_EQ(game().findDescendant("hud_score"), nullptr) << "the field is built only after the second";

    // Nothing read ahead has been started: the set-up reads it all itself.
    runSeconds(0.2);
    EXPECT_FALSE(isWaitingForWorkers());
    EXPECT_NE(game().findDescendant("hud_score"), nullptr);
    runFrames(1);
    EXPECT_EQ(game().findDescendant("match_loader"), nullptr);
    EXPECT_TRUE(menuIsUp());
    release.set_value();
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
    setGraphics(before);
}

TEST_F(OnScreen, AMatchLeftForTheNextLeavesTheNextLoadersWaitAlone) {
    Graphics* const before = graphics();
    ASSERT_TRUE(graphicsForCapture());
    std::promise<void> release = holdEveryWorker();

    start(UserBatsFirst);
    runFrames(1);
    // The second match starts while the first is still waiting, so the wait is now the second's,
    // and freeing the first must not end it.
    start(UserBowlsFirst);
    // The first frame enters the second match, and the next frees the first.
    runFrames(2);
    EXPECT_TRUE(isWaitingForWorkers()) << "the second loader still waits on the workers";

    release.set_value();
    runUntil(menuIsUp);
    EXPECT_FALSE(isWaitingForWorkers());
    setGraphics(before);
}

TEST_F(OnScreen, ATapIsJudgedAgainstTheFrameBeingDrawn) {
    int rawRuns = 0;
    listen(MatchEvent::kShotSelected, [&](Object* data) { rawRuns = cast<BallOutput>(data)->m_iRawRuns; });
    open();
    const Ball& ball = *cast<Ball>(game().findDescendant("ball"));
    // Counts in the animation's own frames: a delivery that starts at frame 40 with a sweet spot
    // of 20 is at -2 while frame 58 is drawn. Of the ball's children the one playing this ball's
    // sequence is used, and with none playing it throws, so it can be called only once the
    // delivery is running.
    const auto framesOffAsDrawn = [&] {
        for (const Node* child : ball.children()) {
            const auto& flight = *cast<VectorAnimation>(child);
            const Sequence* delivery = flight.sequence(std::to_string(ball.getBallData()->getBallCode()));
            if (delivery && flight.isPlaying())
                return flight.frame() - delivery->start - ball.getBallData()->getSweetSpot();
        }
        throw std::runtime_error("no ball is drawn");
    };

    // A frame of the ball is on screen for two steps, and a tap on either counts for it.
    for (const auto& [framesOff, runs] : {std::pair{-2, 3}, {-1, 4}, {0, 6}, {1, 4}, {4, 1}})
        for (const int stepsIntoFrame : {0, 1}) {
            while (menuIsUp()) continuePlay();
            // Stopping five frames early leaves room to step up to the earliest offset tried, -2.
            const MenuItem* button = awaitFrame(-5).m_ptrButton;
            while (framesOffAsDrawn() < framesOff) runFrames(1);
            runFrames(stepsIntoFrame);
            // If the drawn frame had moved on during the extra step, the tap would be testing a
            // different offset.
            ASSERT_EQ(framesOffAsDrawn(), framesOff);
            tap(button);
            EXPECT_EQ(rawRuns, runs) << framesOff << " frames and " << stepsIntoFrame << " steps";
            finishBall();
        }
}

TEST_F(OnScreen, ASixShakesTheSceneWithinBoundsAndPutsItBack) {
    open();
    events().dispatch(MatchEvent::kShakeScreenForSix);
    float farthest = 0;
    // Half a second covers the whole shake, so the loop samples its widest jolt and the check
    // after it finds the scene at rest again.
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
        runFrames(1);
        farthest = std::max({farthest, std::abs(game().position().x), std::abs(game().position().y)});
    }
    EXPECT_NEAR(farthest, 6, 2);
    EXPECT_EQ(game().position(), Vec2());

    // The 0 is the reach on the vertical axis, so y must stay still while x moves. Stopping the
    // action early has to put the node back just as running out does, or the scene would stay out
    // of place.
    game().run(ScreenShakeAction::actionWithDuration(0.4F, 8, 0));
    runFrames(3);
    EXPECT_EQ(game().position().y, 0);
    EXPECT_NE(game().position().x, 0);
    game().stopAllActions();
    EXPECT_EQ(game().position(), Vec2()) << "a shake stopped early";

    // The jolt is the position itself, so a node away from the origin is shaken about the origin.
    Node* away = Node::create();
    game().addChild(away);
    away->setPosition({100, 50});
    away->run(ScreenShakeAction::actionWithDuration(0.4F, 8));
    // A quarter of a second lies inside the 0.4-second shake, so every sample is a jolt. One added
    // to the node's own place would be near 100 and 50, far over the limit of 8.
    for (int frame = 0; frame < kFramesPerSecond / 4; ++frame) {
        runFrames(1);
        EXPECT_LE(std::abs(away->position().x), 8);
        EXPECT_LE(std::abs(away->position().y), 8);
    }
    runSeconds(0.5);
    EXPECT_EQ(away->position(), Vec2(100, 50));
}

TEST_F(OnScreen, NoFileIsReadBetweenTheRunUpAndTheResult) {
    open();
    // A wicket, a six, a four and a single, as each may need different pictures and sounds.
    for (int framesOff : {5, 0, 1, 4}) {
        while (menuIsUp()) {
            // What the between-overs menu reads ahead for the screens it leads to is read on workers while it shows.
            runUntil([] {
                finishBackgroundWork();
                return assets().isIdle();
            });
            continuePlay();
        }
        const int balls = innings().getBallsPlayed();
        // Taken before awaitFrame(), so that reads during the run-up count too. The menu's own
        // reads were finished in the loop above, or they would be counted here.
        const int reads = files().readCount();
        tap(awaitFrame(framesOff).m_ptrButton);
        runUntil([=] { return innings().getBallsPlayed() > balls; });
        EXPECT_EQ(files().readCount(), reads) << framesOff;
        finishBall();
    }
}

TEST_F(OnScreen, ArrowKeysHitUnderEverySchemeAndForEitherHand) {
    for (const char* hand : {"right", "left"}) {
        home = makeEleven("H", hand);
        open();
        continuePlay();
        for (controlsType scheme : {controlsType::Classic, controlsType::Left, controlsType::Right}) {
            ScreenState::getInstance()->setGameControlsType(scheme);
            // Applies the scheme to the buttons, and so has to come before awaitFrame() picks one
            // of them.
            game().repositionTapButtons();
            // The delivery decides which button is the right one, and the key follows from that. A
            // key tied to the wrong side would miss the six that each scheme must add.
            const bool left = awaitFrame(0).m_ptrButton == game().getTapMenu()->getLeft();
            pressKey(left ? Key::Left : Key::Right);
            finishBall();
            const HitButtons& buttons = *game().getTapMenu();
            EXPECT_LT(buttons.getLeft()->boundingBox().centre().x, buttons.getRight()->boundingBox().centre().x);
        }
        EXPECT_EQ(innings().getBallByBallOversData(), times(3, 6)) << hand;
    }
}

TEST_F(OnScreen, TheStrokeIsTimedByTheResultAndAnEdgeOntoTheStumpsBreaksThemAtOnce) {
    // Walks the scene with a stack, so it does not matter how deep the node lies. The type is
    // passed as an empty tag object, because naming a lambda's template argument directly makes
    // for an awkward call.
    const auto find = []<class T>(std::type_identity<T>) {
        std::vector<const Node*> left{&game()};
        while (!left.empty()) {
            const Node* node = left.back();
            left.pop_back();
            if (const auto* found = cast<T>(node)) return found;
            for (const Node* child : node->children()) left.push_back(child);
        }
        throw std::runtime_error("not on the field");
    };
    open();
    continuePlay();
    awaitFrame(-8);
    const Stumps& stumps = *find(std::type_identity<Stumps>());
    const Batsman& batsman = *find(std::type_identity<Batsman>());

    // Dead on, but the tables made it an inside edge: the stroke waits as for a wicket, five frames of the ball.
    auto* edge = make<BallOutput>();
    edge->m_iRawRuns = 6;
    edge->m_iRuns = W;
    edge->m_bEarly = true;
    edge->m_strBatsmanShot = "off_drive";
    edge->m_strBallSequence = "off_drive_out";
    // Sent by hand, since a tap that is dead on would give a six here and not this edge.
    events().dispatch(MatchEvent::kShotSelected, edge);
    EXPECT_NEAR(batsman.getSkeleton()->current(0)->delay, 5 * 0.0333, 1e-6);
    EXPECT_EQ(stumps.getSkeleton()->currentAnimation(0), "");
    // A fifteenth of a second and one frame more is well short of the stroke's 0.1665-second
    // delay, so stumps that waited for the stroke would still have no animation.
    runFrames(kFramesPerSecond / 15 + 1);
    EXPECT_NE(stumps.getSkeleton()->currentAnimation(0), "") << "the ball has not yet reached the bat";
}

TEST_F(OnScreen, ATapAfterTheStumpsAreHitDoesNotUndoTheWicket) {
    const int& bowled = count(MatchEvent::kBallHitStumps);
    open();
    // A ball left alone does not always hit the stumps, so deliveries go by until one does. The
    // wait inside also ends when the ball is counted, or a miss would never finish it.
    while (bowled == 0) {
        while (menuIsUp()) continuePlay();
        const MenuItem* button = awaitFrame(0).m_ptrButton;
        const int balls = innings().getBallsPlayed();
        runUntil([&] { return bowled > 0 || innings().getBallsPlayed() > balls; });
        // The tap comes after the stumps have been hit, with the button that would have been right
        // for this ball.
        tap(button);
        finishBall();
    }
    EXPECT_EQ(innings().getBallByBallOversData().back(), W);
}

TEST_F(OnScreen, PausingHoldsTheBallAndForfeitingEndsTheMatch) {
    open();
    continuePlay();
    const BallSighting sighting = awaitFrame(0);
    events().dispatch(EventName::kPauseMatch);
    // Half a minute would carry a moving ball far past the bat, and a key accepted during the
    // pause would use up the tap. A six afterwards shows that neither happened.
    runSeconds(30);
    pressKey(Key::Left);
    pressKey(Key::Right);
    game().resumeMatchAndDismissPauseMenu();
    tap(sighting.m_ptrButton);
    finishBall();
    EXPECT_EQ(innings().getBallByBallOversData(), std::vector{6});

    pressKey(Key::Back);
    game().forfeitPressed();
    runSeconds(10);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]->getMatchOutcome(), " forfieted the match.");
}

TEST_F(OnScreen, AWholeMatchKeepsMovingAtEverySpeed) {
    away = makeEleven("A", "left");
    for (int presses = 0; presses < 3; ++presses) {
        // Without this the loop below would end at once on the previous match's result.
        results.clear();
        open(UserBowlsFirst);
        continuePlay();
        for (int press = 0; press < presses; ++press) tap(game().findDescendant("auto_play_speed"));
        // The scale is 2, 4 and 8 after no, one and two presses.
        EXPECT_EQ(controller().getAutoPlayTimeScale(), 2 << presses);
        while (results.empty()) {
            if (menuIsUp()) {
                continuePlay();
            } else if (controller().isUserBatting()) {
                bat({engine::random().between(-6, 5)});
            } else {
                runUntil([] { return game().getGameState() == GameState::BallInFlight; });
                finishBall();
            }
        }
        EXPECT_EQ(match->getFirstInningsData()->getAllOversData().size(), 5U);
    }
    EXPECT_THAT(takeProblems(), testing::IsEmpty());
}

TEST_F(OnScreen, AMatchWhoseDeliveriesCannotBeShownStillPlaysToItsEnd) {
    // The files stay out of reach for as long as this object lives, so it needs a name and must
    // come before open().
    const ResourcesWithout install({"engine_ball_flights_BOWLING_fast_white.gaf",
                                    "engine_ball_flights_BOWLING_medium_white.gaf",
                                    "engine_ball_flights_BOWLING_slow_white.gaf"});
    open(UserBowlsFirst);
    // The bound makes a match that stalls fail the check below, where an open loop would hang the
    // run.
    for (int step = 0; results.empty() && step < 2000; ++step) {
        if (menuIsUp())
            continuePlay();
        else
            runFrames(30);
    }
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]->getInningsTotalOfUserTeam(), 0) << "the user's balls go by as dots";
}

TEST_F(OnScreen, HatTricksMilestonesAndTheLastWicketKeepMoving) {
    open();
    // H0 hits nine of the fifteen sixes, those of the first over and half the third, and passes
    // fifty with 54. Ten wickets in a row then bring the hat-tricks and end the innings on 90.
    bat(times(15, 0) + times(10, 5));
    EXPECT_TRUE(game().getInningsCompleted());
    EXPECT_EQ(controller().getTargetScore(), 91);
}

TEST_F(OnScreen, FastTrackPlaysOneInningsAtATime) {
    const int& scorecards = count(MatchEvent::kInningsEndScorecardDisplayed);
    open();
    startFastTrack();
    runSeconds(20);
    game().displayInningsEndScoreCard();
    runSeconds(5);
    EXPECT_EQ(scorecards, 1);
    // innings() is by now the second one, so 0 balls means that the fast track stopped at the
    // break.
    EXPECT_EQ(innings().getBallsPlayed(), 0);
    EXPECT_EQ(match->getProgress().m_overs.m_iBattingFastTrack, 5);

    continuePlay();
    // The target is one more than the first innings made, so the HUD's figure is the target less
    // 1.
    EXPECT_THAT(textsOf("hud_score"), Contains(format("(H %d)", controller().getTargetScore() - 1)));
    startFastTrack();
    runSeconds(20);
    EXPECT_TRUE(results.empty());
    // The 20 seconds play the innings out but give no result; the end animation does that.
    game().playMatchEndAnimation();
    EXPECT_EQ(results.size(), 1U);
    EXPECT_THAT(goals, Contains("owner6"));
}

TEST_F(OnScreen, CancellingFastTrackBowlsNothingAndNeverChangesAnOverTwice) {
    // Twenty cancels, six frames apart from 0 to 114, so that they fall at different moments of
    // the play and of the change of over.
    for (int frames = 0; frames < 120; frames += 6) {
        SCOPED_TRACE(frames);
        open(UserBowlsFirst);
        startFastTrack();
        runFrames(frames);
        const int balls = innings().getBallsPlayed();
        const std::string saved = readSave(FileName::kPartialMatchData);
        game().startGamePlayFromFastTrack();
        EXPECT_EQ(innings().getBallsPlayed(), balls);
        if (innings().getBallNumber() == 0 && people().isOverChangeMade()) {
            EXPECT_EQ(readSave(FileName::kPartialMatchData), saved) << "the file keeps the over before its change";
        }
        controller().setInningsType(innings_type::AutoPlay);
        game().removePaginationMenu(PaginationMenuType::OverChange);

        // Replays the balls to find who should be on strike.
        int striker = 0, other = 1, next = 2, ball = 0;
        for (int result : innings().getBallByBallOversData()) {
            if (result == W) striker = next++;
            // Runs that change ends and the end of an over cancel out: after a single off the
            // sixth ball both sides are true and nobody swaps, while a dot there swaps the two.
            if (changesEnds(result) != (++ball % kBallsPerOver == 0)) std::swap(striker, other);
        }
        EXPECT_EQ(innings().getOnStrikeBatsmanIndex(), striker);
        // One bowler for each over done and one for the over in hand; changing the same over twice
        // would add another.
        EXPECT_EQ(std::ssize(match->getUserTeam()->getSelectedBowlingOrderList()), innings().getOversCompleted() + 1);
    }
}

TEST_F(OnScreen, TheTutorialIsWonWithItsTwoPromptedTaps) {
    // This has to come before open(), which then starts the tutorial's match and not an ordinary
    // one.
    firstRun().userTeamSelected();
    open(UserBowlsFirst);
    continuePlay();
    for (Key key : {Key::Left, Key::Right}) {
        awaitFrame(-3);
        pressKey(key); // Too soon: it must not use up the tap.
        // The first half guards against there being no ball in sight yet. Once the ball is held,
        // the tutorial is waiting for its key.
        runUntil([] { return game().sightBall() && game().sightBall()->m_bHeld; });
        pressKey(key);
        finishBall();
    }
    ASSERT_EQ(results.size(), 1U);
    EXPECT_EQ(results[0]->getInningsTotalOfUserTeam(), 46);
    EXPECT_THAT(textsOf("hud_score"), Contains("H  46/2")) << "the winning six is on the board";
    EXPECT_THAT(textsOf("hud_overs"), IsSupersetOf({"5.0 (5)", "6"}));
}

TEST_F(OnScreen, ResumedAfterAWicketInMidOverTheHUDNamesTheBatsmenAtTheCrease) {
    for (coin_toss_result toss : {UserBatsFirst, UserBowlsFirst}) {
        SCOPED_TRACE(static_cast<int>(toss));
        start(toss);
        // The opener's single puts his partner on strike, who is then out, so numbers 0 and 2 are
        // at the crease and 1 is gone. Two balls also leave the match in mid-over, as the
        // background save needs.
        bowl({1, W});
        events().dispatch(EventName::kSaveMatchData, String::create("true"));
        const std::string side = toss == UserBatsFirst ? "H" : "A";

        ASSERT_TRUE(resume());
        runFrames(1);
        runUntil(menuIsUp);
        EXPECT_THAT(textsOf("hud_score"), IsSupersetOf(std::vector{side + "0", side + "2"}));
        EXPECT_THAT(textsOf("hud_score"), Not(Contains(side + "1")));
    }
}

TEST_F(OnScreen, TheOverThatWinsAChaseOnItsLastBallIsCounted) {
    PlayModeOvers overs;
    // Copied at the moment the end is announced, so the check does not depend on the match keeping
    // its counts afterwards.
    listen(EventName::kEndMatch, [&] { overs = match->getProgress().m_overs; });
    start(UserBowlsFirst);
    playInnings({6, 6, 6, 6, 6});
    events().dispatch(EventName::kSaveMatchData);
    ASSERT_TRUE(resume());
    runFrames(1);
    runUntil(menuIsUp);
    // Five sixes only draw level with the 30 of the first innings, so the win falls to the sixth,
    // which also ends the over.
    bat(times(6, 0));
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(results[0]->didUserTeamWin());
    EXPECT_EQ(match->getSecondInningsData()->getAllOversData().size(), 1U);
    EXPECT_EQ(overs.m_iBattingPlay, 1);
}

TEST_F(OnScreen, AMatchKilledInMidBallGoesOnFromTheBallBefore) {
    open();
    bat({1, 4});
    // The third ball is in flight but not yet counted, so the save holds two balls and the match
    // resumes at 0.2 with that ball to be bowled again.
    awaitFrame(-5);
    events().dispatch(EventName::kPauseMatch);
    events().dispatch(EventName::kSaveMatchData, String::create("true"));

    ASSERT_TRUE(resume());
    runFrames(1);
    runUntil(menuIsUp);
    EXPECT_THAT(textsOf("hud_overs"), IsSupersetOf({"0.2 (5)", "4", "1", "A10"}));
    bat({0});
    EXPECT_EQ(innings().getBallByBallOversData(), (std::vector{4, 1, 6}));
    EXPECT_EQ(strikerId(), "H1");
}

TEST_F(OnScreen, TheMatchEndsForARestoreOnlyWhenTheRestoreStarts) {
    open();
    // The refusal is tried first, because play must go on after it, while an accepted restore ends
    // the match.
    for (bool starts : {false, true}) {
        int asked = 0;
        // The comma counts the question first and then answers it with `starts`.
        controller().setStartRestoreDataFromEngineCallback([&asked, starts] { return ++asked, starts; });
        events().dispatch(EventName::kShowRestorePopupEngine);
        runSeconds(1);
        tap(game().findDescendant("BTN_yes")->children().front());
        runSeconds(10);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(people().getBattingTeam() == nullptr, starts);
        if (!starts) bat({0});
    }
    EXPECT_TRUE(results.empty());
}

TEST_F(OnScreen, OnlyTheCaptainsBallsCountForHisSpecialBat) {
    KZShellController::getInstance();
    MOXUserData& user = *findUserRecord();
    // With the same bat in every hand, a count that went by the bat alone would take in all 18
    // runs of the over.
    for (CPlayerData* player : home->getAllPlayers()) player->setBatId(1001);
    open();
    // The captain makes 6, 4 and 1, returns to the strike through his partner's single and is out:
    // 11 runs from 4 balls, with one six and one four.
    bat({0, 1, 4, 0, 4, 5}); // The six and the single in the middle are the other opener's.
    EXPECT_EQ(std::tuple(user.getBSRunsHit(), user.getBSBallsFaced(), user.getBSSixesHit(), user.getBSFoursHit()),
              std::tuple(11, 4, 1, 1));

    user.setBatPopupState(BatPopupState::NewBatDue);
    events().dispatch(EventName::kShowBlockchainPopupEngine);
    EXPECT_EQ(user.getBatPopupState(), BatPopupState::NewBatDue) << "the account has no bat to show";
    user.setBatPopupState(BatPopupState::NoBatDue);
    events().dispatch(EventName::kShowBlockchainPopupEngine);
    EXPECT_EQ(user.getBatPopupState(), BatPopupState::NoBatShown);
}

TEST_F(OnScreen, TheBackKeyDoesNotResumePlayBehindAPopup) {
    KZShellController::getInstance();
    open();
    continuePlay();
    findUserRecord()->setBatPopupState(BatPopupState::NoBatDue);
    events().dispatch(EventName::kShowBlockchainPopupEngine);
    pressKey(Key::Back);
    // Ten seconds are time enough for a ball to be bowled, so a count of 0 shows that play stayed
    // held behind the popup.
    runSeconds(10);
    EXPECT_EQ(innings().getBallsPlayed(), 0);
}
