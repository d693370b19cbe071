#pragma once

#include <gmock/gmock.h>

#include <string>

#include "support/EngineTest.h"

/// For tests that write small animation files of their own. "colours.atlas" holds the frames "red" and "blue".
class AnimationTest : public EngineTest {
protected:
    static constexpr engine::Color kRed{255, 0, 0}, kBlue{0, 0, 255};

    AnimationTest() {
        engine::files().setResourceRoot(saveFolder.path());
        engine::Image image(16, 8);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) image.at(x, y) = x < 8 ? kRed : kBlue;
        image.savePng(saveFolder.path() / "colours.png");
        writeSave("colours.atlas", R"({"image": "colours.png", "frames": {"red": [2,2,4,4], "blue": [10,2,4,4]}})");
    }

    /// What `node` draws at a point of its parent.
    engine::Color colourAt(engine::Node& node, engine::Vec2 point) const {
        const auto file = saveFolder.path() / "probe.png";
        EXPECT_TRUE(engine::captureToPng(node, {point - engine::Vec2{1, 1}, {2, 2}}, file));
        return engine::Image::decode(readSave("probe.png")).value().at(0, 0);
    }

    /// `text` with its first `from` changed to `to`.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    }
};
