/*
 * Checks how assets are made ahead of need on worker threads and handed over on the main thread.
 * Work is asked for under a kind, a name and a group; a group is ready when its own requests are
 * done, and a stamp tells whether a finished result still matches its source. Manifests name what
 * a screen uses and which screens may follow it, so a screen can prefetch for the next. With
 * watching on, a picture that was not prefetched is reported as a problem when it is decoded.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AssetLayer : public EngineTest {
protected:
    // Runs even when an ASSERT has ended the test early. Watching is switched off first, so that
    // it stays on neither for the base class's clean-up nor for the next test.
    void TearDown() override {
        assets().setWatchingDecodes(false);
        EngineTest::TearDown();
    }

    /// Runs frames until `done`, for at most a few seconds of a busy machine.
    void runUntil(const std::function<bool()>& done) {
        // Returns quietly at the limit; the expectation after the call is what reports a condition
        // that was never met. The sleep gives the workers time between frames.
        for (int frames = 0; !done() && frames < 4000; ++frames) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static std::string picture(const char* name) {
        const std::string file = files().writablePath(name);
        EXPECT_TRUE(Image(16, 8).savePng(file));
        return file;
    }

    /// Work that a worker does once `release` is set, counting how often it ran.
    static AssetJob heldJob(const std::string& stamp, std::shared_future<void> release, std::atomic<int>& runs) {
        return {stamp, [release, &runs, stamp]() -> std::shared_ptr<void> {
                    release.wait();
                    ++runs;
                    return std::make_shared<std::string>("made of " + stamp);
                }};
    }
};

TEST_F(AssetLayer, AGroupIsReadyWhenAllItAskedForIsAndTheNextAsksAreItsOwn) {
    ASSERT_TRUE(graphicsForCapture());
    std::promise<void> release;
    std::atomic<int> runs = 0;
    const auto loader = std::make_shared<AssetGroup>(), other = std::make_shared<AssetGroup>();
    // This job blocks its worker until `release` is set, which keeps the loader's group unfinished
    // for as long as the test needs.
    const AssetHandle table =
        assets().prefetch(loader, AssetKind::Table, "table", heldJob("v1", release.get_future().share(), runs));
    assets().prefetch(loader, AssetKind::Picture, picture("loader.png"));
    assets().prefetch(other, AssetKind::Picture, picture("other.png"));
    EXPECT_FALSE(assets().isReady(loader));
    // One asset held means that the picture has arrived; the table is still waiting, so the group
    // as a whole is not ready.
    runUntil([&] { return loader->held.size() == 1; });
    EXPECT_FALSE(assets().isReady(loader)) << "its picture is up, but its table is still being read";
    EXPECT_FALSE(table.isReady());
    release.set_value();
    runUntil([&] { return assets().isReady(loader); });
    EXPECT_TRUE(table.isReady());
    EXPECT_TRUE(assets().isReady(std::make_shared<AssetGroup>())) << "a group that asked for nothing";
    // Readiness of `loader` says nothing about `other`, so its picture is awaited through
    // isIdle(), which covers the work of all groups.
    runUntil([&] { return assets().isIdle(); });
    EXPECT_EQ(other->held.size(), 1U);
}

TEST_F(AssetLayer, WhatWasMadeFromSomethingElseIsStaleAndDropped) {
    std::promise<void> release;
    // Set in advance, so these jobs never wait.
    release.set_value();
    std::atomic<int> runs = 0;
    const auto released = release.get_future().share();
    assets().prefetch(nullptr, AssetKind::Table, "table", heldJob("v1", released, runs));
    // Asking with v2 finds a result stamped v1 and refuses it. The refusal also throws it away, so
    // asking with the matching v1 afterwards finds nothing either.
    EXPECT_EQ(assets().take<std::string>(AssetKind::Table, "table", "v2"), nullptr) << "the file changed since";
    EXPECT_EQ(assets().take<std::string>(AssetKind::Table, "table", "v1"), nullptr) << "and was dropped";

    // Asked for again after a change, it is made again from what the file holds now.
    assets().prefetch(nullptr, AssetKind::Table, "table", heldJob("v1", released, runs));
    assets().prefetch(nullptr, AssetKind::Table, "table", heldJob("v1", released, runs));
    assets().prefetch(nullptr, AssetKind::Table, "table", heldJob("v2", released, runs));
    // Looks by kind and stamp without the name "table". Of the three requests, the last has
    // replaced the earlier ones, so the value was made from v2.
    const auto made = assets().takeMade<std::string>(AssetKind::Table, "v2");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, "made of v2");
    EXPECT_EQ(assets().take<std::string>(AssetKind::Table, "table", "v2"), nullptr) << "each is taken once";

    assets().prefetch(nullptr, AssetKind::Table, "forgotten", heldJob("v1", released, runs));
    // Forgetting a kind drops what was prefetched under it, whether or not somebody still means to
    // take it.
    assets().forget(AssetKind::Table);
    EXPECT_EQ(assets().take<std::string>(AssetKind::Table, "forgotten", "v1"), nullptr);
    EXPECT_TRUE(assets().isIdle());
}

TEST_F(AssetLayer, APictureThatTheNextScreensManifestLacksIsDecodedOnTheMainThreadAndThatIsAProblem) {
    ASSERT_TRUE(graphicsForCapture());
    const std::string listed = picture("listed.png"), added = picture("added.png");
    // "home" uses nothing itself and names "shop" as its follower. Prefetching what comes after
    // "home" therefore fetches listed.png, while added.png is in no manifest and has to be decoded
    // when it is loaded.
    assets().setManifests({{"home", {{}, {"shop"}}}, {"shop", {{{AssetKind::Picture, listed}}, {}}}});
    assets().setWatchingDecodes(true);
    const auto home = std::make_shared<AssetGroup>();
    assets().prefetchNext(home, "home");
    runUntil([&] { return assets().isReady(home); });

    EXPECT_NE(textures().load(listed), nullptr);
    // takeProblems() also empties the list, so each check sees just what happened since the one
    // before.
    EXPECT_THAT(takeProblems(), IsEmpty());
    EXPECT_NE(textures().load(added), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre("main-thread decode: picture " + added));

    // While the game starts, and when nobody watches, it is no problem.
    for (const bool starting : {true, false}) {
        assets().setStarting(starting);
        assets().setWatchingDecodes(starting);
        EXPECT_NE(textures().load(picture(starting ? "start.png" : "unwatched.png")), nullptr);
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
    assets().setStarting(false);
}

/// A picture that follows the game's data is in no manifest: the screen that draws it declares it, and it is prefetched
/// with that screen's manifest, as the data stands when the screen before is built.
TEST_F(AssetLayer, WhatAScreenDeclaresIsPrefetchedWithItsManifestAsTheDataStandsThen) {
    ASSERT_TRUE(graphicsForCapture());
    const std::string listed = picture("listed.png"), first = picture("first.png"), second = picture("second.png");
    assets().setManifests({{"home", {{}, {"kiosk"}}}, {"kiosk", {{{AssetKind::Picture, listed}}, {}}}});
    std::string drawn = first;
    // Keeps a reference to `drawn` and reads it whenever the declaration is asked, not when it is
    // made. That is how the second pass below gets second.png without declaring again.
    Assets::declare("kiosk", [&drawn] { return std::vector{std::pair{AssetKind::Picture, drawn}}; });
    // Declarations last as long as the program: this one goes with the test, whatever becomes of it.
    const std::shared_ptr<void> withdrawn(nullptr, [](void*) { Assets::withdraw("kiosk"); });
    assets().setWatchingDecodes(true);
    EXPECT_EQ(Assets::declared("kiosk"), (std::vector{std::pair{AssetKind::Picture, first}}));

    for (const std::string& each : {first, second}) {
        drawn = each;
        // A new group for each pass, so that its readiness speaks for this prefetch and not for
        // the last.
        const auto home = std::make_shared<AssetGroup>();
        assets().prefetchNext(home, "home");
        runUntil([&] { return assets().isReady(home); });
        EXPECT_NE(textures().load(listed), nullptr);
        EXPECT_NE(textures().load(each), nullptr);
        EXPECT_THAT(takeProblems(), IsEmpty()) << each;
    }

    // Taken away, the declaration prefetches nothing more.
    EXPECT_EQ(Assets::withdraw("kiosk").size(), 1U);
    EXPECT_THAT(Assets::declared("kiosk"), IsEmpty());
    drawn = picture("undeclared.png");
    const auto home = std::make_shared<AssetGroup>();
    assets().prefetchNext(home, "home");
    runUntil([&] { return assets().isReady(home); });
    // The manifest does not list this picture and the declaration is gone, so it is decoded on
    // loading and reported.
    EXPECT_NE(textures().load(drawn), nullptr);
    EXPECT_THAT(takeProblems(), ElementsAre("main-thread decode: picture " + drawn));
}

TEST_F(AssetLayer, ManifestsKeepTheirScreensKindsAndFollowersAndADamagedOneIsRefused) {
    // Some names contain bars, dots and several parts; they must come back whole after being
    // written as text and read again.
    const std::map<std::string, Manifest> manifests{
        {"home", {{{AssetKind::Picture, "a.png"}, {AssetKind::Skeleton, "b.json|b.atlas"}}, {"shop", "match_loader"}}},
        {"match_loader", {{{AssetKind::ItemSheet, "Bat|3|batsman"}, {AssetKind::Sequence, "c.gaf"}}, {}}}};
    const auto read = manifestsFrom(manifestsText(manifests));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 2U);
    EXPECT_EQ(read->at("home").assets, manifests.at("home").assets);
    EXPECT_EQ(read->at("home").next, manifests.at("home").next);
    EXPECT_EQ(read->at("match_loader").assets, manifests.at("match_loader").assets);
    // Refused in turn: empty text, a list at the root, a screen that is a list, an asset without a
    // kind, an asset of an unknown kind, and a follower that is a number.
    for (const char* damaged :
         {"", "[]", R"({"home": []})", R"({"home": {"assets": ["a.png"], "next": []}})",
          R"({"home": {"assets": ["film:a"], "next": []}})", R"({"home": {"assets": [], "next": [1]}})"})
        EXPECT_FALSE(manifestsFrom(damaged)) << damaged;
}

} // namespace
