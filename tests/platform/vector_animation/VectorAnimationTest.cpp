/*
 * Plays frame-numbered sequences and checks which frames are reported, when a sequence finishes
 * and what is drawn between frames. The fixture records each frame and then, on a chosen one, runs
 * a trigger, which lets a test stop or replace the sequence from inside the listener. The last
 * tests cover loading on a worker and damaged files.
 */
#include "vector_animation/VectorAnimation.h"

#include <numeric>
#include <thread>

#include "support/AnimationTest.h"
#include "vector_animation/SequenceData.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Frames are numbered through the whole file: "short" has 0 to 2 and "long" 3 to 33. The picture
// moves 3000 in 30 frames, so 100 for each.
const std::string kFlights = R"({"atlas": "colours.atlas", "sequences": [
  {"name": "short", "frames": 3},
  {"name": "long", "frames": 31, "layers": [
    {"picture": {"image": "red", "width": 10, "height": 10}, "keys": {"x": "0:0 30:3000"}}]}]})";

class Sequences : public AnimationTest {
protected:
    Sequences() {
        writeSave("flights.gaf", kFlights);
        ball = VectorAnimation::create("flights.gaf");
        scene()->addChild(ball);
        ball->setFrameListener([this](VectorAnimation&, int frame) {
            // Recorded before the trigger runs, so the frame that halts a sequence is still in the
            // list.
            frames.push_back(frame);
            if (frame == triggerFrame) trigger();
        });
        ball->setFinishListener([this](VectorAnimation&, const std::string& name) { finished.push_back(name); });
    }

    VectorAnimation* ball = nullptr;
    std::vector<int> frames;
    std::vector<std::string> finished;
    // No frame has this number, so the empty trigger is not called unless a test sets both.
    int triggerFrame = -1;
    std::function<void()> trigger;
};

TEST_F(Sequences, ReportsEveryFrameOnceAndOnTimeAtAnyRate) {
    std::vector<int> expected(31);
    std::iota(expected.begin(), expected.end(), 3);
    // 31 frames have 30 gaps. At 60 steps a second, rate 30 needs 60 steps, rate 60 needs 30, and
    // rate 240 covers 4 frames a step, so 30 / 4 = 7.5 rounds up to 8.
    for (const auto& [rate, steps] : {std::pair{30.0F, 60}, {60.0F, 30}, {240.0F, 8}}) {
        frames.clear();
        finished.clear();
        ball->setFrameRate(rate);
        ball->playSequence("long");
        runFrames(steps - 1);
        EXPECT_TRUE(finished.empty()) << rate;
        runFrames(1);
        EXPECT_THAT(finished, ElementsAre("long")) << rate;
        // Extra steps, which must add no frame after the finish.
        runFrames(5);
        EXPECT_EQ(frames, expected) << rate;
    }
}

TEST_F(Sequences, StopsCatchingUpTheMomentAListenerHaltsIt) {
    ball->setFrameRate(240);
    triggerFrame = 5;
    // pauseAnimation has to stay last, because the checks after the loop go on from the paused
    // state.
    for (const auto halt :
         {&VectorAnimation::stop, &VectorAnimation::clearSequence, &VectorAnimation::pauseAnimation}) {
        frames.clear();
        trigger = std::bind_front(halt, &*ball);
        ball->playSequence("long");
        runFrames(10);
        EXPECT_THAT(frames, ElementsAre(3, 4, 5));
    }
    // Frame 5 is the third of "long", so the picture is at 2 * 100 = 200.
    EXPECT_EQ(colourAt(*ball, {200, 0}), kRed) << "paused exactly on its frame";
    ball->resumeAnimation();
    runFrames(1);
    // One step adds four frames, 6 to 9. The rest of the step cut off by the pause is dropped, not
    // made up.
    EXPECT_THAT(frames, ElementsAre(3, 4, 5, 6, 7, 8, 9));
}

TEST_F(Sequences, AListenerMayStartAnotherSequence) {
    ball->setFrameRate(240);
    triggerFrame = 4;
    trigger = [this] { ball->playSequence("short"); };
    ball->playSequence("long");
    runFrames(10);
    // Nothing of "long" follows frame 4, and its finish is not reported.
    EXPECT_THAT(frames, ElementsAre(3, 4, 0, 1, 2));
    EXPECT_THAT(finished, ElementsAre("short"));
}

TEST_F(Sequences, DrawsBetweenFrames) {
    ball->playSequence("long");
    runFrames(3);
    // Three steps make one and a half frames: the number stays at 4, while the picture is drawn at
    // 150.
    EXPECT_EQ(ball->frame(), 4);
    EXPECT_EQ(colourAt(*ball, {150, 0}), kRed);
}

TEST_F(Sequences, AFilePrefetchedIsNotReadAgainAndDrawsAsIfReadOnTheSpot) {
    ASSERT_TRUE(graphicsForCapture());
    // The first names a sheet named like itself, as a worker expects; the second is read again here.
    for (const std::string file : {"colours.gaf", "elsewhere.gaf"}) {
        writeSave(file, kFlights);
        const AssetHandle handle = assets().prefetch(nullptr, AssetKind::Sequence, file);
        // The worker reads the file; the flight then reads it no more.
        while (!handle.isReady()) std::this_thread::yield();
        const int reads = files().readCount();
        auto* flight = VectorAnimation::create(file);
        ASSERT_NE(flight, nullptr) << file;
        if (file == "colours.gaf") {
            EXPECT_EQ(files().readCount(), reads);
        }
        scene()->addChild(flight);
        flight->playSequence("long");
        runFrames(3);
        EXPECT_EQ(colourAt(*flight, {150, 0}), kRed) << file;
        // The picture is only 10 wide, so nothing of it is left where it passed.
        EXPECT_EQ(colourAt(*flight, {50, 0}).a, 0) << file;
    }
}

TEST_F(Sequences, ReportsWhatIsMissingOrDamaged) {
    ASSERT_TRUE(graphicsForCapture());
    EXPECT_FALSE(ball->playSequence("googly"));
    EXPECT_THAT(takeProblems(), ElementsAre("animation: googly"));
    // Cut short, a sheet that does not exist, a negative frame count, and a key with a time but no
    // value.
    for (const std::string& text : {kFlights.substr(0, 60), replaced(kFlights, "colours", "absent"),
                                    replaced(kFlights, "31", "-1"), replaced(kFlights, "30:3000", "30")}) {
        writeSave("damaged.gaf", text);
        EXPECT_EQ(VectorAnimation::create("damaged.gaf"), nullptr) << text;
        // Named like its sheet, so that a worker reads it and fails.
        writeSave("colours.gaf", text);
        assets().prefetch(nullptr, AssetKind::Sequence, "colours.gaf");
        EXPECT_EQ(VectorAnimation::create("colours.gaf"), nullptr) << text;
    }
    EXPECT_TRUE(logged("ERROR: cannot load the animation file damaged.gaf"));
    EXPECT_TRUE(logged("ERROR: cannot load the animation file colours.gaf"));
}

} // namespace
