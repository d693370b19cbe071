/*
 * Checks when objects are freed and when callbacks run, down to the frame. Nodes, scenes and
 * listeners are removed from inside their own callbacks, large trees are freed in portions, and
 * timers and actions are measured in frames of a sixtieth of a second. Most of the evidence is a
 * log or counter local to the test, which objects write to by reference as they enter, exit or
 * die. The last test checks on which thread a background job runs.
 */
#include <optional>
#include <thread>

#include "engine/base/BackgroundWork.h"
#include "engine/base/FramePacer.h"
#include "support/EngineTest.h"
#include "support/TestWorkers.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Lifetime = EngineTest;
using Timing = EngineTest;

// The destructor writes to the log too, so the log must outlive the node and not merely its time
// in the scene.
struct Witness : Node {
    explicit Witness(std::vector<std::string>& log) : story(log) {}
    ~Witness() override { story.push_back("destroyed"); }
    void onEnter() override { story.push_back("enter"); }
    void onExit() override { story.push_back("exit"); }
    std::vector<std::string>& story;
};

TEST_F(Lifetime, ANodeRemovedInItsOwnCallbackLivesToTheEndOfTheFrame) {
    std::vector<std::string> story;
    auto* node = make<Witness>(story);
    const auto leave = [&] {
        node->removeFromParent();
        story.push_back("still here");
    };
    // Removal logs "exit" at once, but the running callback finishes before the node is destroyed.
    // The third step is dropped, because leaving the scene ends the sequence.
    node->run(act::sequence({act::delay(0.1F), act::call(leave), act::call([&] { story.push_back("never"); })}));
    scene()->addChild(node);
    runSeconds(1);
    EXPECT_THAT(story, ElementsAre("enter", "exit", "still here", "destroyed"));
}

TEST_F(Lifetime, ANodeOfTheSceneIsChangedOnTheMainThreadOnly) {
#ifndef SWEETSPOT_CHECK_THREADS
    GTEST_SKIP() << "only a build that checks threads stops at a change off the main thread";
#endif
    // The check stops the program from another thread: the death is watched from a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* node = make<Node>();
    scene()->addChild(node);
    const Ref<Node> child = make<Node>();
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"adding a child", [&] { node->addChild(child); }},
        {"ordering", [&] { node->setZOrder(3); }},
        {"fading", [&] { node->setOpacity(10); }},
        {"running an action", [&] { node->run(act::delay(1)); }},
        {"removing it", [&] { scene()->removeChild(node); }},
    };
    // The program dies in a separate process, so these attempts leave the node here unchanged and
    // the same closures can be applied again below on the main thread.
    for (const auto& [change, apply] : changes)
        EXPECT_DEATH(std::thread(apply).join(), "^a node of the scene changed off the main thread") << change;

    // Removal has to stay last in the list, since the other changes are meant for a node that is
    // in the scene. The removed node can still be read below because no frame has run since.
    for (const auto& [change, apply] : changes) apply();
    EXPECT_EQ(child->parent(), node);
    EXPECT_EQ(node->zOrder(), 3);
    EXPECT_EQ(node->opacity(), 10);
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(Lifetime, ASceneIsReplacedOnTheNextFrameAndExitComesOnlyAfterEnter) {
    std::vector<std::string> shown;
    std::vector<std::string> skipped;
    // Replaced before a frame could show it, this scene gets neither enter nor exit and is only
    // destroyed.
    director().replaceScene(make<Witness>(skipped));
    director().replaceScene(make<Witness>(shown));
    EXPECT_TRUE(shown.empty());
    runFrames(1);
    director().clear();
    EXPECT_THAT(skipped, ElementsAre("destroyed"));
    EXPECT_THAT(shown, ElementsAre("enter", "exit", "destroyed"));
}

// The frame that opens a scene carries its setup; freeing the old one waits a frame.
TEST_F(Lifetime, AReplacedSceneAndTheSwitchingFramesLeftoversAreFreedInTheNextFrame) {
    std::vector<std::string> old;
    std::vector<std::string> leftover;
    director().replaceScene(make<Witness>(old));
    runFrames(1);
    director().replaceScene(Node::create());
    // Nothing keeps this node but the release pool, so its death shows when the pool is drained:
    // not in the frame that switches scenes, but in the one after.
    make<Witness>(leftover);
    runFrames(1);
    EXPECT_THAT(old, ElementsAre("enter", "exit"));
    EXPECT_TRUE(leftover.empty());
    runFrames(1);
    EXPECT_THAT(old, ElementsAre("enter", "exit", "destroyed"));
    EXPECT_THAT(leftover, ElementsAre("destroyed"));
}

TEST_F(Lifetime, ListenersMayComeAndGoInMidDispatch) {
    std::string heard;
    Subscription late;
    Subscription doomed = events().listen(
        "ping", [&] { heard += 'd'; }, 9);
    Subscription second = events().listen(
        "ping", [&] { heard += '2'; }, 5);
    Subscription first;
    // Runs first, ahead of the listeners at 5 and 9, and goes on using its captures after ending
    // its own subscription. In this dispatch 'd' is already cancelled and 'l' is too new to be
    // heard, which gives "12". The second dispatch reaches 5 and then 7, adding "2l".
    first = events().listen("ping", [&] {
        heard += '1';
        first.reset();
        doomed.reset();
        late = events().listen(
            "ping", [&] { heard += 'l'; }, 7);
    });
    events().dispatch("ping");
    events().dispatch("ping");
    EXPECT_EQ(heard, "122l");
}

TEST_F(Lifetime, AListeningNodeOutlivesItsHandlerAndHearsNothingWhileItDies) {
    struct Announcer : Witness {
        using Witness::Witness;
        ~Announcer() override { events().dispatch("ping"); }
    };
    std::vector<std::string> story;
    Ref<Node> node = make<Announcer>(story);
    // Leaves the Ref as the node's only owner, so that clearing it in the handler really lets the
    // node go. "heard" must still be logged before "destroyed", and the ping sent by the
    // destructor must not add a second "heard".
    drainReleasePool();
    node->listen("ping", [&] {
        node = nullptr;
        story.emplace_back("heard");
    });
    events().dispatch("ping");
    EXPECT_THAT(story, ElementsAre("heard", "destroyed"));
}

TEST_F(Lifetime, DispatchNestsAndDataOfTheWrongKindReadsAsNull) {
    int deepest = 0;
    const Subscription listener = events().listen("dive", [&](Object* data) {
        EXPECT_EQ(cast<String>(data), nullptr);
        deepest = unbox<int>(data);
        // The deepest call writes last, since nothing is assigned after a nested dispatch returns;
        // that is why 70 remains.
        if (deepest < 70) events().dispatch("dive", Integer::create(deepest + 1));
    });
    events().dispatch("dive", Integer::create(1));
    EXPECT_EQ(deepest, 70);
}

TEST(Containers, KeepOrderAndReadTextAsNumbersAndFlags) {
    const Ref<Dictionary> record = Dictionary::create();
    // Setting "a" again moves it behind "b", so the keys read "ba" before the 7 is added.
    for (const char* key : {"a", "b", "a"}) record->setText(key, "1.500000");
    record->set(7, Array::create());
    std::string keys;
    for (const auto& [key, value] : *record) keys += key;
    EXPECT_EQ(keys, "ba7");
    EXPECT_EQ(record->integer("a"), 1);
    EXPECT_EQ(record->number("a"), 1.5);
    EXPECT_EQ(record->integer("7", -1), -1);
    EXPECT_EQ(String("99999999999999999999").asInt(), INT_MAX);
    for (const char* no : {"", "0", "false"}) EXPECT_FALSE(String(no).asBool()) << no;
}

/// A leaf of a save tree that counts its frees.
struct Counted : Object {
    explicit Counted(int& freed) : freed(freed) {}
    ~Counted() override { ++freed; }
    int& freed;
};

TEST_F(Lifetime, ALargeTreeIsFreedOverFramesWithinTheBudgetAndLeavesWhatTheGameHoldsWhole) {
    int freed = 0;
    const Ref<Dictionary> live = Dictionary::create();
    live->setText("name", "Kept");
    live->set("scores", Array::create());
    live->array("scores")->addText("12");
    constexpr int kRows = 60;
    constexpr int kCells = 100;
    auto* tree = make<Dictionary>();
    for (int row = 0; row < kRows; ++row) {
        auto* cells = make<Array>();
        for (int cell = 0; cell < kCells; ++cell) cells->add(make<Counted>(freed));
        tree->set(row, cells);
    }
    // The tree now shares this dictionary with the test. Freeing the tree may drop only its own
    // reference, so isShared is false afterwards and the contents are intact.
    tree->set("live", live);
    const int leaves = kRows * kCells;

    freeOverFrames(tree);
    int frames = 0;
    // Only leaves are counted here; the rows and the tree itself also use up the budget but do not
    // show in freed.
    for (int before = freed; isFreeingWaiting(); before = freed, ++frames) {
        runFrames(1);
        EXPECT_LE(freed - before, kNodesFreedPerFrame);
    }
    EXPECT_EQ(freed, leaves);
    // The tree, its 60 rows and 6000 leaves make 6061 objects, so the work cannot take fewer
    // frames than that number divided by the budget.
    EXPECT_GE(frames, (1 + kRows + leaves) / kNodesFreedPerFrame);
    EXPECT_FALSE(live->isShared());
    EXPECT_EQ(live->text("name"), "Kept");
    ASSERT_NE(live->array("scores"), nullptr);
    EXPECT_EQ(textOf(live->array("scores")->at(0)), "12");

    // Going to the background, as quitting does, frees what is left at once.
    int dropped = 0;
    auto* other = make<Array>();
    for (int cell = 0; cell < 3 * kNodesFreedPerFrame; ++cell) other->add(make<Counted>(dropped));
    freeOverFrames(other);
    drainReleasePool();
    director().enterBackground();
    EXPECT_FALSE(isFreeingWaiting());
    EXPECT_EQ(dropped, 3 * kNodesFreedPerFrame);
}

TEST_F(Timing, TimersCountWholeFrames) {
    Timers timers;
    std::vector<long> frames;
    const long start = director().frameCount();
    // Seven repeats follow the first run, making eight. A tenth of a second is exactly 6 frames;
    // adding up rounded frame times instead could slip to a seventh.
    timers.repeat("icons", 0.1F, 7, 0, [&] { frames.push_back(director().frameCount() - start); });
    timers.every("second", 1, [](float seconds) { EXPECT_GE(seconds, 1.0F); });
    runSeconds(3);
    EXPECT_THAT(frames, ElementsAre(6, 12, 18, 24, 30, 36, 42, 48));
}

TEST_F(Timing, AKeyHasOneTimerAndAStepMayRescheduleOrEndItsOwner) {
    auto timers = std::make_unique<Timers>();
    std::string ran;
    timers->once("key", 0, [&] { ran += "old "; });
    // Takes over the key, so "old " is never run. A delay of 0 still means a later frame: nothing
    // runs at once, and the timer set inside this step waits for the frame after it.
    timers->once("key", 0, [&] {
        ran += "new ";
        timers->once("key", 0, [&] {
            timers->after(0, [&] { ran += "never"; });
            // Destroys the timers from within one of their own steps. The rest of the step still
            // runs, and the timer added just before is dropped.
            timers.reset();
            ran += "again";
        });
    });
    EXPECT_EQ(ran, "");
    runFrames(1);
    EXPECT_EQ(ran, "new ");
    runFrames(5);
    EXPECT_EQ(ran, "new again");
}

TEST_F(Timing, ANodeWaitsForTheSceneAndItsPauseSparesItsChildren) {
    const Ref<Node> parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    for (Node* node : {parent.get(), child}) node->run(act::moveBy(1, {60, 0}));
    runFrames(30);
    scene()->addChild(parent);
    parent->setVisible(false);
    runFrames(10);
    // At one unit a frame, both nodes have moved 10 by now, all of it while the parent was hidden;
    // the 30 frames outside the scene did not count. The next 10 frames move only the child, which
    // ends at 20.
    parent->pause();
    runFrames(10);
    EXPECT_NEAR(parent->position().x, 10, 0.01);
    EXPECT_NEAR(child->position().x, 20, 0.01);
}

TEST_F(Timing, ComposedActionsEndExactlyAndCallOnce) {
    auto* node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    double counted = 0;
    const Action count = act::call([&] { ++calls; });
    // Easing of this kind overshoots, so progress runs past both ends and back, yet a call must
    // happen only once. Both halves last 30 frames: three calls are made by the middle, and the
    // fourth waits for frame 60.
    node->run(act::easeBackInOut(
        act::sequence({act::together({act::scaleTo(0.2F, 3), act::rotateBy(0.5F, 90), count}), count, count,
                       act::tween(0.5F, 0, 100000001, [&](double value) { counted = value; }), count})));
    runFrames(59);
    EXPECT_EQ(calls, 3);
    runFrames(1);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(node->scaleX(), 3);
    EXPECT_EQ(node->rotation(), 90);
    // A float cannot hold this number, so the tween has to count in double.
    EXPECT_EQ(counted, 100000001);
    EXPECT_EQ(node->runningActions(), 0);
}

TEST(FramePacing, GivesSixtyStepsASecondOnAnyDisplayAndCapsCatchUp) {
    for (const int hertz : {30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        // A hundred seconds of refreshes must give 6000 steps: two per refresh at 30 Hz, one in
        // every four at 240. Most of these intervals have no exact binary value, and the rounding
        // must not cost a step.
        for (int refresh = 0; refresh < hertz * 100; ++refresh) steps += pacer.stepsFor(1.0 / hertz);
        EXPECT_EQ(steps, 6000) << hertz << " Hz";
    }
    EXPECT_EQ(FramePacer().stepsFor(10), FramePacer::kMostSteps);
}

} // namespace

/// A worker that starts a job during a frame's logic competes with the main thread for the heap, so the director holds
/// them: what a step hands over reaches them only once the step is done, and what it takes back meanwhile it does
/// itself.
TEST_F(Timing, AFramesLogicStartsNoBackgroundJob) {
    TestWorkers workers;
    using Work = BackgroundWork<std::thread::id>;
    const auto here = std::this_thread::get_id();
    const auto whereRun = [] { return std::this_thread::get_id(); };
    std::optional<Work> taken, left;
    // Left empty unless the step runs, so a step that was skipped cannot pass for one in which no
    // job ran.
    std::optional<std::size_t> ranInTheStep;
    std::optional<std::thread::id> takenOn;
    scene()->run(act::call([&] {
        taken.emplace(whereRun);
        left.emplace(whereRun);
        // Told to run all that has reached them, the workers find nothing.
        ranInTheStep = workers.run();
        // The job has not reached a worker yet, so take runs it on the calling thread.
        takenOn = taken->take();
    }));
    runFrames(2);
    EXPECT_EQ(ranInTheStep, 0U);
    EXPECT_EQ(takenOn, here);
    EXPECT_FALSE(left->isDone());
    // Once the step is over, both have reached them, and the one taken is done already.
    EXPECT_EQ(workers.run(), 2U);
    ASSERT_TRUE(left->isDone());
    EXPECT_NE(left->take(), here);
}
