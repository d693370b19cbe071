/*
 * Tests the flight of a ball from release to result, together with the matrix of deliveries that
 * it draws on. release sets a delivery going, tapAt runs frames up to a chosen distance from the
 * sweet spot and taps, and outcome waits and reads the result that an event left in output. Other
 * tests draw many deliveries to compare their flights, lists and stylish strokes. The last one
 * works on the matrix alone, comparing deliveries read ahead with those read directly.
 */
#include "framework/FrameworkTest.h"
#include "match/MatchTest.h"
#include "match/delivery/Ball.h"
#include "match/delivery/HittingMatrix.h"
#include "vector_animation/SequenceData.h"

using namespace engine;

namespace {

constexpr const char* kStyles[] = {"Fast_T20", "FastSwing_T20", "Medium_T20",
                                   "Slow_T20", "WristSpin_T20", "FingerSpin_T20"};

} // namespace

/// A ball alone in a scene, between a batsman and a bowler of equal skill and with nobody fielding.
class Delivery : public MatchTest {
protected:
    Delivery() {
        start();
        people().selectOpeners(0, 1);
        people().selectNextBowler(8);
        director().replaceScene(ball);
        runFrames(1);
        // These events carry the ball's output. Whichever comes last is kept, so a test sees the
        // final word on the ball.
        for (const char* event : {MatchEvent::kShotSelected, MatchEvent::kBallHitBatsman, MatchEvent::kBallHitStumps,
                                  MatchEvent::kBallPassedTimingWindow})
            listen(event, [this](Object* data) { output = cast<BallOutput>(data); });
    }

    static const HittingMatrix& matrix() { return *controller().getHittingMatrixModel(); }

    // The matrix is only asked for random draws, so the set is gathered by repetition: six styles,
    // each with its opposite hand, drawn 300 times, make 3600 draws. The set drops repeats, and
    // being ordered by address it has no fixed order from run to run.
    static std::set<BallData*> deliveries(bool automatic = false) {
        std::set<BallData*> found;
        for (const std::string own : kStyles)
            for (const std::string& style : {own, matrix().getBowlingStyleForOppositeHand(own)})
                for (int draw = 0; draw < 300; ++draw)
                    found.insert(automatic
                                     ? matrix().getRandomBallDataObjectForAutoPlayZero(style, e_BatsmanStepped::None)
                                     : matrix().getRandomBallDataObjectForBowlerType(style, e_BatsmanStepped::None));
        return found;
    }

    void release(BallData* delivery, int tutorialResult = 0) {
        // Cleared so that a ball that reports nothing cannot pass off the previous ball's result
        // as its own.
        output = nullptr;
        ball->setBallData(delivery, tutorialResult);
        ball->startBallAnimation();
    }

    void tapAt(int framesOff, bool correctSide = true, int wickets = 0) {
        // Needs a ball released with a delivery, whose sweet spot it reads. An offset of -1 stops
        // one frame before that spot, and 2 stops two frames after; if the frame has already gone
        // by, the tap comes at once.
        const BallData& delivery = *ball->getBallData();
        while (ball->getCurrentFrame() < delivery.getSweetSpot() + framesOff) runFrames(1);
        // The comparison picks the button: a ball hit on the left gets Left when the side should
        // be correct and Right when not, and a ball hit only on the right gets the reverse. For
        // one that both buttons hit there is no wrong side.
        ball->userTappedOnButton(
            {wickets, delivery.isHitByLeftButton() == correctSide ? HitButton::Left : HitButton::Right});
    }

    /// The result once the ball is dead.
    int outcome() {
        // Three seconds see the ball through to its end. If no event came, the invalid result is
        // returned, which no run count can be mistaken for.
        runSeconds(3);
        return output ? output->m_iRuns : kInvalidShotResult;
    }

    Ref<Ball> ball = Ball::create("white");
    Ref<BallOutput> output;
};

TEST_F(Delivery, EveryOneScoresByDistanceFromTheSweetSpotAndHasItsFlight) {
    for (BallData* delivery : deliveries())
        for (auto [framesOff, runs] : {std::pair{0, 6}, {-1, 4}, {2, 3}, {-3, 2}, {4, 1}, {-5, W}, {5, W}})
            for (int wickets : {0, 8}) {
                release(delivery);
                tapAt(framesOff, true, wickets);
                // Read before another frame is run, so the tap itself has to have filled output.
                EXPECT_EQ(output->m_bEarly, framesOff < 0);
                ASSERT_EQ(outcome(), runs) << delivery->getBallCode() << ", " << framesOff << " frames off";
            }
    // A missing flight is logged with a text that begins with animation, so none may be found
    // among the problems.
    EXPECT_THAT(takeProblems(), testing::Each(testing::Not(testing::StartsWith("animation"))));
}

TEST_F(Delivery, EachStyleBowlsManyBallsThatCanBeToldApartInFlight) {
    // A bowler bowls at most 24 balls in a match, and a batsman who met the same flight again would remember it.
    constexpr size_t kFewestPerStyle = 39;
    constexpr float kFewestPointsApart = 10;
    const auto flightOf = [](const BallData* delivery) {
        // The code gives the file: 3001 and above is fast, below 2001 is slow, and what lies
        // between is medium.
        const int code = delivery->getBallCode();
        const char* pace = code >= 3001 ? "fast" : code < 2001 ? "slow" : "medium";
        std::vector<Vec2> points;
        for (const Sequence& flight :
             SequenceData::load(format("engine_ball_flights_BOWLING_%s_white.gaf", pace))->sequences)
            if (flight.name == std::to_string(code))
                for (int frame = 0; frame <= delivery->getTimingWindowEnd(); ++frame)
                    points.emplace_back(flight.layers.back().keys.x.at(frame), flight.layers.back().keys.y.at(frame));
        return points;
    };
    for (const char* style : kStyles) {
        std::set<BallData*> balls;
        // Drawn far more often than there are balls to find, since a rare one missed here would
        // lower the count.
        for (int draw = 0; draw < 2000; ++draw)
            balls.insert(matrix().getRandomBallDataObjectForBowlerType(style, e_BatsmanStepped::None));
        EXPECT_GE(balls.size(), kFewestPerStyle) << style;
        // The inner loop starts after the outer one, so each pair is compared once and no ball
        // with itself.
        for (auto one = balls.begin(); one != balls.end(); ++one)
            for (auto other = std::next(one); other != balls.end(); ++other) {
                // Balls whose windows end at different frames are not compared, which also keeps
                // the two lists equal in length.
                if ((*one)->getTimingWindowEnd() != (*other)->getTimingWindowEnd()) continue;
                const std::vector<Vec2> seen = flightOf(*one), otherSeen = flightOf(*other);
                ASSERT_EQ(seen.size(), otherSeen.size()) << (*one)->getBallCode();
                float apart = 0;
                // The greatest distance at any one frame decides, so two flights may share their
                // beginning as long as they part by 10 somewhere.
                for (size_t frame = 0; frame < seen.size(); ++frame)
                    apart = std::max(apart, (seen[frame] - otherSeen[frame]).length());
                EXPECT_GE(apart, kFewestPointsApart) << (*one)->getBallCode() << " and " << (*other)->getBallCode();
            }
    }
}

TEST_F(Delivery, AMistimedOrWrongSidedTapEndsLikeNoTapAtAll) {
    std::set<int> outcomes;
    for (BallData* delivery : deliveries()) {
        SCOPED_TRACE(delivery->getBallCode());
        release(delivery);
        // What the delivery does without a tap is the measure for both taps below.
        const int leftAlone = outcome();
        outcomes.insert(leftAlone);
        // A ball that is going to hit the stumps and is missed must be a wicket; other balls may
        // end either way.
        EXPECT_TRUE(leftAlone == W || !delivery->isBallGoingToHitStumps() ||
                    delivery->getBallAnimaitonOnNoButton() != BallData::kMiss);

        release(delivery);
        // One frame beyond 5, the farthest offset that still counts as a stroke in the scoring
        // test.
        tapAt(-6);
        EXPECT_EQ(outcome(), leftAlone);
        // Either button hits this ball, so a wrong-sided tap cannot be made.
        if (delivery->isHitByLeftButton() && delivery->isHitByRightButton()) continue;
        release(delivery);
        tapAt(0, false);
        EXPECT_EQ(outcome(), leftAlone);
    }
    // Both endings have to occur, and no third: a ball left alone never scores.
    EXPECT_EQ(outcomes, (std::set{W, 0}));
}

TEST_F(Delivery, AutomaticPlayReproducesTheDrawnResultAtAnySpeed) {
    ball->changeFrameRateForSpeedFactor(8);
    for (BallData* delivery : deliveries(true))
        for (int result : {W, 0, 1, 2, 3, 4, 5, 6}) { // 5 only from a damaged table, which has no flight for it
            // release is not used here, because the drawn result has to be set after the delivery
            // and before the start.
            ball->setBallData(delivery, 0);
            ball->setAutoPlayFrameForRuns(result);
            ball->startBallAnimation();
            ASSERT_EQ(outcome(), result) << delivery->getBallCode();
        }
}

TEST_F(Delivery, ABallThatCannotBeShownGoesByAsADotOrAsItsDrawnResult) {
    // Put in place before the new ball is made, as the one from the fixture was created with the
    // full install.
    const ResourcesWithout install({"engine_ball_flights_BOWLING_medium_white.gaf"});
    ball = Ball::create("white");
    ASSERT_TRUE(ball);
    director().replaceScene(ball);
    runFrames(1);
    const std::set<BallData*> all = deliveries();
    const auto ofPace = [&](int band) {
        // Whole-number division gives the band, so 2101 belongs to 2. With none of that pace the
        // result is null, which the assertion below catches for the medium ball.
        const auto found =
            std::ranges::find_if(all, [&](const BallData* each) { return each->getBallCode() / 1000 == band; });
        return found == all.end() ? nullptr : *found;
    };
    BallData* medium = ofPace(2);
    ASSERT_TRUE(medium);

    // Two ways of having nothing to show: a delivery whose flight file is gone, and no delivery at
    // all. The cast gives both list entries one type.
    for (BallData* unseen : {medium, static_cast<BallData*>(nullptr)}) {
        release(unseen);
        EXPECT_EQ(outcome(), 0);
        ball->setBallData(unseen, 0);
        ball->setAutoPlayFrameForRuns(4);
        ball->startBallAnimation();
        EXPECT_EQ(outcome(), 4);
    }
    // A fast ball is drawn from another file, so a perfect tap scores 6 as usual.
    release(ofPace(3));
    tapAt(0);
    EXPECT_EQ(outcome(), 6) << "the other flights are still shown";
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("engine_ball_flights_BOWLING_medium_white.gaf")));
}

TEST_F(Delivery, ATutorialBallWaitsForItsTap) {
    controller().setIsTutorialMode(true);
    const int& prompts = count(MatchEvent::kBallReachedTutorialFrame);
    // The second argument is the result that the lesson asks for, 4 in this case.
    release(matrix().getBallDataObjectForBowlCode(1222), 4);
    // Far longer than a whole ball takes. One prompt and no more shows that the ball is held and
    // does not ask again while it waits.
    runSeconds(10);
    EXPECT_EQ(prompts, 1);
    tapAt(1);
    EXPECT_EQ(outcome(), 4);
    EXPECT_FALSE(ball->isApproaching());
}

TEST_F(Delivery, StylishShotsNeedSkillOrASpecialBat) {
    // A name that belongs to no shot is put first. It must be dropped in each case, which explains
    // the size less one below.
    BallData::Names shots{"no_such_shot"};
    for (const BallData* delivery : deliveries())
        std::ranges::copy(delivery->getLoftedStylishShotsArray(), std::back_inserter(shots));
    // With skill 1 nothing is allowed, while skill 10, or a special bat even at skill 1, allows
    // all the real shots.
    EXPECT_THAT(matrix().getStylishShotsForSkill(shots, 1, false), testing::IsEmpty());
    EXPECT_EQ(matrix().getStylishShotsForSkill(shots, 10, false).size(), shots.size() - 1);
    EXPECT_EQ(matrix().getStylishShotsForSkill(shots, 1, true).size(), shots.size() - 1);
}

TEST_F(Delivery, ADeliveryKeepsItsWordsAndTheStrokesThatPlayDoesNotUse) {
    // Each list has one entry, so a random draw from it can only give that word.
    const Ref<BallData> delivery = BallData::create(convertJsonStringToDictionary(R"({
        "STYLE": "Seam", "PACE": "Fast", "LENGTH": "Yorker", "LINE": "Off", "MOVEMENT": "Away",
        "LEFT_BUTTON": ["hit"], "RIGHT_BUTTON": ["miss"], "NO_BUTTON": ["miss"], "INCORRECT_BUTTON": ["edge"],
        "BAD_TIMING": ["swish"], "WRONG_BUTTON": ["not_out"], "LOFTED": ["loft"], "GROUND": ["push"],
        "TAIL_ENDER": ["slog"], "FLAIR": ["scoop"], "DEFENSIVE": ["block"], "BALL_CODE": "3004",
        "BALL_HIT_STUMPS": "true"})"));
    ASSERT_TRUE(delivery);
    // Five words are joined so that one comparison covers them all and shows any that were
    // swapped.
    EXPECT_EQ(delivery->getBallStyle() + delivery->getBallPace() + delivery->getBallLength() + delivery->getBallLine() +
                  delivery->getBallMovement(),
              "SeamFastYorkerOffAway");
    EXPECT_EQ(delivery->getFlairShot() + delivery->getDefensiveShot(), "scoopblock");
    EXPECT_EQ(delivery->getLoftedStylishShot(), "") << "none given";
    EXPECT_FALSE(delivery->isBallGoingToHitStumps()) << "only \"TRUE\" hits them";
}

TEST_F(Delivery, StylishStrokesAreDrawnFromTheListsCopiedAsAMatchIsSetUp) {
    const std::set<BallData*> all = deliveries();
    // Any delivery with stylish strokes will do; without one the test would have nothing to show,
    // hence the assertion.
    const auto stylish =
        std::ranges::find_if(all, [](const BallData* each) { return !each->getLoftedStylishShotsArray().empty(); });
    ASSERT_NE(stylish, all.end());
    const int code = (*stylish)->getBallCode();
    HittingMatrix fresh;
    // A new matrix has no such lists until setUnlockedShots copies them, and after that each way
    // of stepping has its own.
    EXPECT_THAT(fresh.getLoftedStylishShotsForBallCode(code, e_BatsmanStepped::None), testing::IsEmpty());
    fresh.setUnlockedShots();
    for (e_BatsmanStepped stepping : {e_BatsmanStepped::Left, e_BatsmanStepped::Right, e_BatsmanStepped::None})
        EXPECT_THAT(fresh.getLoftedStylishShotsForBallCode(code, stepping), testing::Not(testing::IsEmpty()));
}

/// Its fixed facts and one draw from each of its lists, which gives all of a list of one.
std::string describe(const BallData* a_delivery) {
    // Lets a delivery that is absent from both matrices compare as equal.
    if (!a_delivery) return "none";
    const BallData& ball = *a_delivery;
    std::string words = format("%d %d %d %d %d %d %d ", ball.getBallCode(), ball.getBallBounce(),
                               ball.getBallToStumps(), ball.getSweetSpot(), ball.getTimingWindowStart(),
                               ball.getTimingWindowEnd(), ball.isBallGoingToHitStumps());
    // A braced list is evaluated from left to right, so the draws are made in a fixed order and
    // the same random seed gives the same words.
    for (const std::string& word :
         {ball.getBallStyle(), ball.getBallPace(), ball.getBallLength(), ball.getBallLine(), ball.getBallMovement(),
          ball.getShotOnLeftButton(), ball.getShotOnRightButton(), ball.getBallAnimaitonOnNoButton(),
          ball.getShotOnIncorrectButton(), ball.getShotOnBadTiming(), ball.getShotOnWrongButton(), ball.getLoftedShot(),
          ball.getLoftedStylishShot(), ball.getGroundShot(), ball.getTailEnderShot(), ball.getFlairShot(),
          ball.getDefensiveShot()})
        words += word + ",";
    return words;
}

using Matrices = FrameworkTest;

TEST_F(Matrices, TheDeliveriesReadOnAWorkerAreThoseReadOnTheSpotFromTheFileAsItIsThen) {
    // Builds a file of two deliveries: a full one with the code and ground list given, and number
    // 9, which has a single list and must be left out.
    const auto matrix = [](const char* a_strGround, int a_iCode) {
        return format(R"([{"BALL_CODE": %d, "STYLE": "Seam", "LEFT_BUTTON": ["hit"], "RIGHT_BUTTON": ["miss"],
            "NO_BUTTON": ["miss"], "INCORRECT_BUTTON": ["edge"], "BAD_TIMING": ["swish"], "WRONG_BUTTON": ["not_out"],
            "LOFTED": ["loft"], "GROUND": %s, "TAIL_ENDER": ["slog"], "BALL_SIX": 18, "BALL_HIT_STUMPS": "TRUE"},
            {"BALL_CODE": 9, "LEFT_BUTTON": ["hit"]}])",
                      a_iCode, a_strGround);
    };
    struct Case {
        std::string before;
        /// Written between the read ahead and the matrix; empty for none.
        std::string after;
        /// The ground stroke of delivery 7; empty for none.
        const char* ground;
    };
    // In order: unchanged; the stroke changed after the read ahead; the code moved to 8, so that 7
    // is gone; an empty ground list, which drops the delivery; a file that cannot be parsed; a
    // broken file mended in time; and a good one broken. Whenever the file changes, the later text
    // has to win.
    for (const Case& test :
         {Case{matrix(R"(["push"])", 7), "", "push"},
          Case{matrix(R"(["push"])", 7), matrix(R"(["drive"])", 7), "drive"},
          Case{matrix(R"(["push"])", 7), matrix(R"(["push"])", 8), ""}, Case{matrix("[]", 7), "", ""},
          Case{"[{", "", ""}, Case{"[{", matrix(R"(["cut"])", 7), "cut"}, Case{matrix(R"(["push"])", 7), "{", ""}}) {
        overrideResource(FileName::kHittingMatrix, test.before);
        HittingMatrix::prefetch();
        if (!test.after.empty()) overrideResource(FileName::kHittingMatrix, test.after);
        // Built first after the prefetch, so it is the one to meet what was read ahead. The second
        // matrix comes after it as the measure.
        const HittingMatrix ahead;
        const HittingMatrix onTheSpot;
        for (int code : {7, 8, 9}) {
            EXPECT_EQ(describe(ahead.getBallDataObjectForBowlCode(code)),
                      describe(onTheSpot.getBallDataObjectForBowlCode(code)))
                << test.before << " then " << test.after;
        }
        const BallData* seven = ahead.getBallDataObjectForBowlCode(7);
        EXPECT_EQ(seven ? seven->getGroundShot() : "", test.ground) << test.before << " then " << test.after;
        EXPECT_FALSE(ahead.getBallDataObjectForBowlCode(9)) << "a delivery that lacks a list is left out";
    }

    // And the game's own, in all three matrices.
    files().setSearchPaths({"json"});
    HittingMatrix::prefetch();
    HittingMatrix ahead;
    HittingMatrix onTheSpot;
    // Both need their stylish lists copied, or the comparisons by stepping below would only match
    // empty lists.
    ahead.setUnlockedShots();
    onTheSpot.setUnlockedShots();
    const Array* definitions = parseJSONFileAsArray(FileName::kHittingMatrix);
    ASSERT_TRUE(definitions);
    int stylish = 0;
    for (const Dictionary* definition : definitions->all<Dictionary>()) {
        const int code = definition->integer("BALL_CODE");
        // Strokes are drawn at random, so the generator is set to the same seed before each
        // description. The code serves as the seed, which makes a failure repeat from run to run.
        engine::random().seed(code);
        const std::string expected = describe(onTheSpot.getBallDataObjectForBowlCode(code));
        engine::random().seed(code);
        EXPECT_EQ(describe(ahead.getBallDataObjectForBowlCode(code)), expected);
        for (e_BatsmanStepped stepping : {e_BatsmanStepped::Left, e_BatsmanStepped::Right, e_BatsmanStepped::None}) {
            EXPECT_EQ(ahead.getLoftedStylishShotsForBallCode(code, stepping),
                      onTheSpot.getLoftedStylishShotsForBallCode(code, stepping));
            stylish += !ahead.getLoftedStylishShotsForBallCode(code, stepping).empty();
        }
    }
    // Shows that the lists compared were not all empty, in which case their agreement would have
    // meant nothing.
    EXPECT_GT(stylish, 0);
}
