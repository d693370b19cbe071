#pragma once

#include <gmock/gmock.h>

#include "framework/ScreenState.h"
#include "framework/screens/ScreenCallbacks.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"

/// The three shapes of window that every screen must suit: 9:16, tall and wide.
inline constexpr engine::Size kPhone{540, 960}, kTallPhone{540, 1170}, kTablet{768, 1024};

/// Lets a test choose its window and put resources of its own before the game's, and records what screens ask for.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        engine::audio().watch([this](const std::string& file) { sounds.push_back(file); });
    }

    static void useWindow(engine::Size pixels) {
        const bool tall = pixels.height >= 2 * pixels.width;
        ScreenState::getInstance()->setIsIphoneX(tall);
        engine::director().setFrameSize(pixels);
        engine::director().setDesignResolution({tall ? 1146 : 1536, 2048},
                                               tall ? engine::FitPolicy::FixedWidth : engine::FitPolicy::NoBorder);
    }

    void overrideResource(const std::string& name, const std::string& text) {
        engine::files().write(resources.path() / name, text);
        engine::files().setSearchPaths({resources.path(), "json", "fonts", "Sounds", "CommonResources/iPhonehd",
                                        "EngineResources/iPhonehd/PlayerComposite"});
    }

    NavigationCallback navigation() {
        return [this](UIOverlay*, e_ScreenName target, engine::Object*) { targets.push_back(target); };
    }

    /// In the scene's coordinates.
    static engine::Rect boxOf(const engine::Node* node) {
        return node->toScene().apply(engine::Rect{{}, node->size()});
    }

    static bool isOnScreen(const engine::Node* node) {
        const engine::Rect box = boxOf(node), window = engine::director().visibleRect();
        return node->isShown() && box.intersection(window).size.width > box.size.width - 1 &&
               box.intersection(window).size.height > box.size.height - 1;
    }

    TemporaryFolder resources;
    std::vector<e_ScreenName> targets;
    std::vector<std::string> sounds;
};

/// Runs each test in the three windows, and fails it if anything was missing.
class AnyWindowTest : public FrameworkTest, public testing::WithParamInterface<int> {
protected:
    AnyWindowTest() { useWindow(std::array{kPhone, kTallPhone, kTablet}.at(GetParam())); }
    void TearDown() override { EXPECT_THAT(engine::takeProblems(), testing::IsEmpty()); }
};

#define IN_EVERY_WINDOW(Suite) INSTANTIATE_TEST_SUITE_P(Windows, Suite, testing::Range(0, 3))
