/*
 * Plays small skeleton animations on a two-bone puppet and checks the events heard, the place of
 * the hand bone and the colours drawn. The fixture writes the puppet's file, puts a node in the
 * scene and gathers events and track ends into one list, so their order can be compared. Later
 * tests load the same text ahead of time on a worker, or damaged, and expect the same drawing or a
 * null node.
 */
#include "skeleton/SkeletonNode.h"

#include <future>
#include <thread>

#include "support/AnimationTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keys read "time:value" and are added to the set-up pose: the hand rests at x 100, so "reach"
// takes it to 160 and "drop" to 0. Other numbers are chosen for edge cases: events at time 0 and
// at the very end, two only 0.01 s apart, and "tick", which is shorter than a frame at high speed.
// Changing any of them changes positions, counts and text replacements in the tests below.
const std::string kPuppet = R"({
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 100}],
  "slots": [{"name": "arm", "bone": "root", "to": "hand", "attachment": "sleeve"},
            {"name": "hand", "bone": "hand", "attachment": "glove"}],
  "skins": {
    "default": {"arm": {"sleeve": {"image": "red", "width": 40, "height": 20, "ends": [10, 10]}},
                "hand": {"glove": {"image": "blue", "width": 30, "height": 30}}},
    "away": {"hand": {"glove": {"image": "red", "width": 30, "height": 30}}}},
  "animations": {
    "reach": {"duration": 1, "bones": {"hand": {"x": "0:0 1:60"}}, "order": [[0.5, "1 0"]],
              "events": [[0, "first"], [0.5, "a"], [0.51, "b"], [1, "last"]]},
    "lift": {"duration": 0.5, "bones": {"hand": {"y": "0:0 0.5:40:in"}}, "events": [[0.1, "lifted"]]},
    "drop": {"duration": 1, "blend": 0.2, "bones": {"hand": {"x": "0:-100"}}},
    "tick": {"duration": 0.05, "events": [[0.05, "tick"]]}}})";

class Skeleton : public AnimationTest {
protected:
    Skeleton() {
        writeSave("puppet.json", kPuppet);
        puppet = addPuppet();
        puppet->setEventListener([this](int, const SkeletonEvent& event) { heard.push_back(event.name); });
        // The track must still know its animation while this runs, or the name would be lost.
        puppet->setEndListener([this](int track) { heard.push_back("end of " + puppet->currentAnimation(track)); });
    }

    static SkeletonNode* addPuppet() {
        auto* node = SkeletonNode::create("puppet.json", "colours.atlas");
        scene()->addChild(node);
        return node;
    }

    void expectHandAt(float x, float y) const {
        EXPECT_NEAR(puppet->bonePosition("hand")->x, x, 0.01);
        EXPECT_NEAR(puppet->bonePosition("hand")->y, y, 0.01);
    }

    SkeletonNode* puppet = nullptr;
    std::vector<std::string> heard;
};

// The three last 1 + 0.05 + 0.5 = 1.55 s, within the 2 s played. At speed 8 a frame covers 8/60 =
// 0.13 s, so a single step can run past the whole of "tick" and into the next animation. The end
// is told once, for the last in the queue.
TEST_F(Skeleton, FiresEachEventOnceAndEndsOnlyAfterTheLastAnimationAtAnySpeed) {
    for (const float speed : {1.0F, 3.0F, 8.0F}) {
        heard.clear();
        puppet->setTimeScale(speed);
        puppet->setAnimation(0, "reach");
        puppet->addAnimation(0, "tick");
        puppet->addAnimation(0, "lift");
        runSeconds(2 / speed);
        EXPECT_THAT(heard, ElementsAre("first", "a", "b", "last", "tick", "lifted", "end of lift")) << speed;
        EXPECT_EQ(puppet->current(0), nullptr);
    }
}

TEST_F(Skeleton, ALoopShorterThanAFrameLosesNoEventsAndNeverEnds) {
    int loops = 0;
    puppet->setCompleteListener([&](int) { ++loops; });
    puppet->setTimeScale(8);
    puppet->setAnimation(0, "tick", true);
    runFrames(60);
    // 60 frames at speed 8 play 8 s, and 8 / 0.05 = 160 loops, between two and three in each
    // frame. An end would show up in heard as an extra entry.
    EXPECT_EQ(loops, 160);
    EXPECT_EQ(heard, std::vector<std::string>(160, "tick"));
}

TEST_F(Skeleton, ListenersMayQueueReplaceAndRemove) {
    puppet->setEndListener([this](int) {
        // The listener removes itself while it is running and then goes on, so the node has to
        // keep it alive until it returns.
        puppet->setEndListener(nullptr);
        puppet->addAnimation(0, "reach")->onEvent = [this](int, const SkeletonEvent& event) {
            // Replaces the animation in the middle of its own events: "b", due 0.01 s later, and
            // "last" must not be heard any more. The node's own listener hears "a" as well.
            if (event.name == "a") puppet->setAnimation(0, "lift");
        };
    });
    puppet->setTimeScale(8);
    puppet->setAnimation(0, "tick");
    runSeconds(1);
    EXPECT_THAT(heard, ElementsAre("tick", "first", "a", "lifted"));

    // Takes the node out of the scene from within its own update. Nothing after this may use
    // puppet.
    puppet->setEventListener([this](int, const SkeletonEvent&) { puppet->removeFromParent(); });
    puppet->setAnimation(0, "reach");
    runFrames(2);
    EXPECT_THAT(scene()->children(), IsEmpty());
}

TEST_F(Skeleton, HoldsAFinishedPoseThroughADelayUntilReturnedToTheSetUp) {
    puppet->setAnimation(0, "reach")->time = 0.5;
    runSeconds(0.25);
    // Started at 0.5 and run for 0.25: at 0.75 the key gives 45, and 100 + 45 = 145.
    expectHandAt(145, 0);
    runSeconds(1);
    expectHandAt(160, 0);

    puppet->setAnimation(0, "lift")->delay = 0.5;
    runSeconds(0.4);
    // Still inside the delay, so the finished "reach" keeps its pose.
    expectHandAt(160, 0);
    runSeconds(0.35);
    // 0.75 s have passed, 0.5 of them delay, so "lift" is halfway. Easing in gives a quarter of 40
    // there, not a half. It has no key for x, which goes back to 100.
    expectHandAt(100, 10);

    puppet->setTimeScale(0);
    runSeconds(1);
    expectHandAt(100, 10);
    puppet->setTimeScale(1);
    runSeconds(1);
    puppet->setToSetupPose();
    expectHandAt(100, 0);
}

TEST_F(Skeleton, BlendsIntoANewAnimationAndLayersTheSecondTrack) {
    puppet->setAnimation(0, "reach");
    runSeconds(1.5);
    puppet->setAnimation(0, "drop");
    runSeconds(0.1);
    // Halfway through the 0.2 s blend from 160 to 0.
    expectHandAt(80, 0);
    puppet->setAnimation(1, "lift");
    runSeconds(0.5);
    // "lift" moves only y, so the second track leaves the x of the first alone.
    expectHandAt(0, 40);
}

TEST_F(Skeleton, DrawsALimbBetweenItsBonesInTheKeyedOrder) {
    // The glove lies over the limb at 100 until the order key at 0.5 s, "1 0", puts the limb in
    // front.
    EXPECT_EQ(colourAt(*puppet, {50, 0}), kRed);
    EXPECT_EQ(colourAt(*puppet, {100, 0}), kBlue);
    EXPECT_EQ(colourAt(*puppet, {140, 0}).a, 0);
    puppet->setAnimation(0, "reach");
    runSeconds(1);
    // With the hand at 160 the glove spans 145 to 175, while the limb passes the bone by its fixed
    // end of 10, to 170. So 166 is limb and 173 is glove; an end stretched with the middle would
    // cover both.
    EXPECT_EQ(colourAt(*puppet, {166, 0}), kRed);
    EXPECT_EQ(colourAt(*puppet, {173, 0}), kBlue) << "the end of the limb must not stretch";
}

TEST_F(Skeleton, LooksBelongToEachNodeThoughTheFilesAreReadOnce) {
    const int reads = files().readCount();
    SkeletonNode* other = addPuppet();
    EXPECT_EQ(files().readCount(), reads);

    puppet->setSlotSetupColor("hand", kBlack);
    // The set-up colour shows only once the slots return to the set-up pose, which also clears the
    // grey tint.
    EXPECT_EQ(puppet->slotColor("hand"), kWhite);
    puppet->tintSlots(kGrey);
    puppet->setSlotsToSetupPose();
    EXPECT_EQ(puppet->slotColor("hand"), kBlack);
    EXPECT_TRUE(puppet->replaceAttachmentImage("arm", "sleeve", other->slotFrame("hand")));
    EXPECT_EQ(colourAt(*puppet, {50, 0}), kBlue);

    other->setSkin("away");
    // The limb is still red here, so the blue picture given to the first puppet did not reach the
    // shared data. "away" has no sleeve, which comes from the default skin.
    EXPECT_EQ(colourAt(*other, {50, 0}), kRed);
    // Past the limb's end at 110, so this is the glove of the new skin.
    EXPECT_EQ(colourAt(*other, {112, 0}), kRed);
    EXPECT_FALSE(other->setAttachment("hand", "mitten"));
    // The unknown attachment leaves the slot empty, not with its former picture.
    EXPECT_FALSE(other->slotFrame("hand"));
}

TEST_F(Skeleton, AFilePrefetchedIsNotReadAgainAndDrawsAsIfReadOnTheSpot) {
    ASSERT_TRUE(graphicsForCapture());
    writeSave("ahead.json", kPuppet);
    const AssetHandle handle = assets().prefetch(nullptr, AssetKind::Skeleton, "ahead.json|colours.atlas");
    // The worker reads the file; the node then reads it no more.
    while (!handle.isReady()) std::this_thread::yield();
    // Counted only once the worker is done, so that its own reads are not taken for the node's.
    const int reads = files().readCount();
    auto* node = SkeletonNode::create("ahead.json", "colours.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(files().readCount(), reads);
    scene()->addChild(node);
    EXPECT_EQ(colourAt(*node, {50, 0}), kRed);
    EXPECT_EQ(colourAt(*node, {100, 0}), kBlue);
    node->setAnimation(0, "reach");
    runSeconds(1);
    EXPECT_EQ(colourAt(*node, {166, 0}), kRed);
    EXPECT_EQ(colourAt(*node, {173, 0}), kBlue);
    node->setSkin("away");
    EXPECT_EQ(colourAt(*node, {173, 0}), kRed);
}

TEST_F(Skeleton, TheFrameThatPrefetchesAFileReadsNoneOfIt) {
    ASSERT_TRUE(graphicsForCapture());
    writeSave("held.json", kPuppet);
    // More jobs than there are workers hold every worker, so that anything read is read by the frame's thread.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Each job holds its own copy of the future, so it does not depend on this function's locals.
    for (int job = 0; job < 64; ++job) runInBackground([released] { released.wait(); });
    const int reads = files().readCount();
    const AssetHandle handle = assets().prefetch(nullptr, AssetKind::Skeleton, "held.json|colours.atlas");
    EXPECT_EQ(files().readCount(), reads) << "neither the animation nor its sheet's index";
    EXPECT_FALSE(handle.isReady());

    // Must come before create(), which needs the file while its job may still be queued behind the
    // 64.
    release.set_value();
    auto* node = SkeletonNode::create("held.json", "colours.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(handle.isReady());
    scene()->addChild(node);
    EXPECT_EQ(colourAt(*node, {50, 0}), kRed);
    EXPECT_EQ(colourAt(*node, {100, 0}), kBlue);
}

TEST_F(Skeleton, AnUnknownAnimationIsAProblemAndChangesNothing) {
    puppet->setAnimation(0, "reach");
    EXPECT_EQ(puppet->setAnimation(0, "juggle"), nullptr);
    EXPECT_EQ(puppet->currentAnimation(0), "reach");
    EXPECT_THAT(takeProblems(), ElementsAre("animation: juggle"));
}

TEST_F(Skeleton, ADamagedFileGivesNullAndALogLine) {
    ASSERT_TRUE(graphicsForCapture());
    // In order: empty, not an object, no fields, cut short, a bone that is its own parent, a list
    // for a number, a picture the sheet lacks, key times running backwards, a value that is no
    // number, an unknown easing, a draw order naming slot 7 of two, and a length of zero, with
    // which a loop would never use up a frame's time.
    const std::vector<std::string> damaged{"",
                                           "[1]",
                                           "{}",
                                           kPuppet.substr(0, 200),
                                           replaced(kPuppet, R"("parent": "root")", R"("parent": "hand")"),
                                           replaced(kPuppet, R"("x": 100)", R"("x": [])"),
                                           replaced(kPuppet, R"("image": "blue")", R"("image": "green")"),
                                           replaced(kPuppet, "0:0 1:60", "1:0 0:60"),
                                           replaced(kPuppet, "0:-100", "0:nan"),
                                           replaced(kPuppet, ":in", ":wobble"),
                                           replaced(kPuppet, R"("1 0")", R"("1 7")"),
                                           replaced(kPuppet, R"("duration": 0.05)", R"("duration": 0)")};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        for (const bool ahead : {false, true}) {
            // Each text is loaded on the spot and after a prefetch, under separate names so that
            // neither load can use the other's result.
            const std::string name = (ahead ? "ahead" : "damaged") + std::to_string(i) + ".json";
            writeSave(name, damaged[i]);
            if (ahead) assets().prefetch(nullptr, AssetKind::Skeleton, name + "|colours.atlas");
            EXPECT_EQ(SkeletonNode::create(name, "colours.atlas"), nullptr) << name;
            EXPECT_TRUE(logged("ERROR: cannot load the animation file " + name)) << name;
        }
    }
    EXPECT_EQ(SkeletonNode::create("puppet.json", "missing.atlas"), nullptr);
}

} // namespace
