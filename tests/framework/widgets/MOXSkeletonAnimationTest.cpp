/*
 * Plays a one-bone skeleton whose animation fires three events, and checks which of them make a
 * sound and which reach the listener.
 */
#include "framework/widgets/MOXSkeletonAnimation.h"

#include "framework/FrameworkTest.h"

using SoundingSkeleton = FrameworkTest;
using testing::ElementsAre;

TEST_F(SoundingSkeleton, PlaysTheSoundsThatEventsNameAndPassesEveryEventOn) {
    overrideResource("noisy.json", R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations":
        {"go": {"duration": 1, "events": [[0.1, "sfx_tick"], [0.2, "sfx_"], [0.3, "whoosh"]]}}})");
    overrideResource("noisy.atlas", R"({"image": "BTN_back.png", "frames": {}})");
    // The atlas names this picture, so a copy goes into the test's resource folder.
    std::filesystem::copy(engine::files().findResource("BTN_back.png"), resources.path());
    auto* skeleton = MOXSkeletonAnimation::create("noisy.json", "noisy.atlas");
    ASSERT_TRUE(skeleton);

    std::vector<std::string> heard;
    skeleton->setCustomEventListener([&](int, const auto& event) { heard.push_back(event.name); });
    scene()->addChild(skeleton);
    skeleton->setAnimation(0, "go");
    // Runs past the last event at 0.3 seconds. Only "sfx_tick" has both the prefix and a name
    // after it, which becomes "tick.wav".
    runSeconds(0.5);
    EXPECT_THAT(sounds, ElementsAre("tick.wav"));
    EXPECT_THAT(heard, ElementsAre("sfx_tick", "sfx_", "whoosh"));
}
