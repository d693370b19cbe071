#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/TemporaryFolder.h"

/// The folder that holds the built programs and `resources/`.
std::filesystem::path buildFolder();

/// The names of the pictures of every sprite in the tree under `root`, itself included, those with no picture left out.
std::vector<std::string> picturesUnder(const engine::Node& root);

/// The engine with no window: a 540 x 960 frame over a 1536 x 2048 design, an empty scene, an empty save folder, a
/// simulated clock, seeded chance, and every folder of the built resources (small pictures) on the search path.
class EngineTest : public testing::Test {
protected:
    /// Noon UTC on 15 June 2026.
    static constexpr double kStartTime = 1781524800;

    EngineTest();
    ~EngineTest() override;

    static engine::Node* scene() { return engine::director().scene(); }
    static void runFrames(int frames);
    static void runSeconds(double seconds);
    /// Real touches through the dispatcher, in scene coordinates; each takes a few frames.
    static void tap(engine::Vec2 point);
    static void tap(const engine::Node* node);
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    static void pressKey(engine::Key key);

    /// Runs `work` in a fresh process of this test program, on this save folder: the test starts again there, each
    /// earlier call of this answering as it did here, and at this one runs `work` and ends. Gives 0, 1 after a failed
    /// expectation there, or 128 plus the signal that ended it.
    int inProcessOfItsOwn(const std::function<void()>& work);
    /// What the test found here, before a call of `inProcessOfItsOwn`, where it goes another way by what that process
    /// left: there, in the test played again, the same. Gives `value`.
    std::string sameAsHere(const std::string& value);
    bool sameAsHere(bool value);
    /// Runs `work` in this process only: a process of its own that plays the test again skips it, and finds on the disk
    /// whatever it left there.
    void hereOnly(const std::function<void()>& work) const;

    /// Whether any line logged during this test contains `text`.
    bool logged(const std::string& text) const;
    void writeSave(const std::string& name, const std::string& text) const;
    /// Empty when the file is missing.
    std::string readSave(const std::string& name) const;

private:
    /// In a process started by `inProcessOfItsOwn`, the answers of the calls before the one that it runs.
    std::optional<std::vector<std::string>> replayed_;
    /// The answers of those calls, and the values passed to `sameAsHere`, in turn.
    std::vector<std::string> found_;
    /// The first of the temporary folders that the test made.
    std::size_t firstFolder_;

protected:
    TemporaryFolder saveFolder;
    std::vector<std::string> logLines;
};
