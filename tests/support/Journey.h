#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/Process.h"

/// One device with the whole game on it, played through playtest. A command that fails or reports a problem throws,
/// which fails the test at that step.
class Game {
public:
    /// A node of the `tree` command.
    struct Node {
        std::string name;
        std::string text;
        std::string image;
        engine::Rect box;
        bool button = false;
    };

    /// Noon UTC on 15 June 2026.
    static constexpr long kFirstLaunch = 1781524800;

    virtual ~Game() = default;

    /// Starts playtest on this device's saves, killing a game that still runs. The clock goes on from where that one
    /// stood, and the seed is the next. `options` are added to, and override, the standing ones.
    void launch(const std::vector<std::string>& options = {});
    void setNextSeed(int seed) { launches_ = seed - 1; }
    /// `launch`, then waits for the opening screen.
    void open(const std::vector<std::string>& options = {});
    /// Ends the game without saving.
    void kill() { process_.reset(); }
    /// Ends the game's input and waits for it. Throws unless it ends well, which under the sanitizers means no leaks.
    void finish();
    /// Plays the first run, and leaves the game on the second season's home screen with no popup over it.
    void startCareer(const std::vector<std::string>& options = {});

    Json::Value run(const std::string& command);
    /// The answer as it comes, good or bad; null when the game has ended.
    Json::Value tryRun(const std::string& command);
    void wait(double seconds);
    /// Waits until a button of that name can be pressed, taps it, and lets what it starts settle for a second.
    void press(const std::string& button);
    /// Waits, without touching anything, until that screen is on top.
    void awaitScreen(const std::string& screen);
    /// Waits likewise for anything else; `what` names it when it never comes.
    void waitFor(const std::string& what, const std::function<bool()>& happened);
    /// Lets the bot play on.
    void until(const std::string& screen) { run("until " + screen); }
    void play(int matches) { run("play " + std::to_string(matches)); }
    /// Lets the bot play on to the next match, and gives it up from the pause menu.
    void forfeit();
    /// Moves the wall clock, whether or not the game is running.
    void skip(long seconds);

    double now() const { return now_; }
    const std::vector<std::string>& screens() const { return screens_; }
    std::string topScreen() const { return screens_.empty() ? "" : screens_.back(); }
    std::vector<Node> tree();
    /// The front-most visible node of that name.
    std::optional<Node> find(const std::string& name);
    bool canPress(const std::string& button);
    /// Whether any visible label contains `text`.
    bool shows(const std::string& text);

    const std::filesystem::path& saveDir() const { return saves_.path(); }
    /// Where the game reads a save: the file, or else its upload copy.
    std::filesystem::path livePath(const std::string& name) const;
    /// A save file, or its upload copy; null when there is neither.
    Json::Value readSave(const std::string& name) const;
    /// Kills the game, then changes a save file.
    void editSave(const std::string& name, const std::function<void(Json::Value&)>& edit);
    std::string log() const;

    /// Options and "NAME=value" variables for every launch.
    std::vector<std::string> standingOptions;
    std::vector<std::string> environment{"TZ=UTC"};

protected:
    /// Told of each launch just before it is made, and of each command.
    virtual void onLaunch(const std::vector<std::string>& /*command*/) {}
    virtual void onCommand(const std::string& /*command*/) {}

private:
    TemporaryFolder saves_;
    std::unique_ptr<Process> process_;
    std::vector<std::string> screens_;
    double now_ = kFirstLaunch;
    int launches_ = 0;
};

/// Gives every player of a saved team that skill in batting, bowling and fielding.
void setSkills(Json::Value& team, int skill);

/// A test that plays the game on one device.
class Journey : public testing::Test, protected Game {};
