/*
 * Runs the built game as a separate process and judges it by its output, exit code and saved
 * files. The first two tests cover starts that must fail: bad arguments, and a save folder already
 * in use. The last drives the game in a real window on a virtual X display, sends it input until
 * the introduction is over, then stops it by signal. Each run gets a temporary save folder.
 */
#include <csignal>
#include <thread>

#include "engine/base/Json.h"
#include "support/EngineTest.h"
#include "support/Process.h"

using testing::HasSubstr;

namespace {

const std::string kGame = buildFolder() / "sweetspot";

TEST(Launcher, RefusesBadInputInOneLineWithCodeTwo) {
    const TemporaryFolder saves;
    const std::string config = saves.path() / "absent.json";
    const std::vector<std::vector<std::string>> cases{{"--frobnicate"},       {"--size", "960x540"},
                                                      {"--size", "540x960x"}, {"--size"},
                                                      {"--config", config},   {"--save-dir", "/dev/null/saves"}};
    for (const auto& arguments : cases) {
        // A good save folder comes first, so a case fails for its own arguments alone. The last
        // case gives the option again, with a path that cannot be made because /dev/null is no
        // folder.
        std::vector<std::string> command{kGame, "--save-dir", saves.path()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command, {}, true);
        const std::string said = game.readAll();
        EXPECT_EQ(game.finish(), 2) << said;
        // The message has to name the last argument given, which is the bad value or, when its
        // value is missing, the option.
        EXPECT_THAT(said, HasSubstr(arguments.back()));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Launcher, RefusesASecondGameOnOneSaveFolder) {
    const TemporaryFolder saves;
    Process first({buildFolder() / "playtest", "--save-dir", saves.path()});
    first.writeLine("wait 0");
    // The reply shows that the first game is up and holds the folder; without this wait the second
    // could get there first.
    ASSERT_TRUE(first.readLine());
    Process second({kGame, "--save-dir", saves.path()}, {}, true);
    EXPECT_THAT(second.readAll(), HasSubstr("another game"));
    EXPECT_EQ(second.finish(), 1);
}

/// The game in a real window, on a display of its own.
class RealWindow : public testing::Test {
protected:
    /// Repeats an xdotool command until it has taken the game past its introduction, then sends `signal`.
    void leaveIntroductionBy(const std::vector<std::string>& input, int signal) const {
        constexpr int kMostTries = 240;
        const TemporaryFolder saves;
        Process game({kGame, "--save-dir", saves.path(), "--size", "360x640"}, environment);
        const auto isPastIntroduction = [&] {
            const auto progress =
                engine::parseJson(engine::files().read(saves.path() / "firstRunProcess.json").value_or(""));
            // While the file is missing or cannot be parsed, this is false, so the loop can begin
            // before the game has written anything.
            return progress && (*progress)["state"] == "2";
        };
        // One xdotool call moves the pointer to the middle of the 640x800 screen and then sends
        // the click or key.
        std::vector<std::string> command{"xdotool", "mousemove", "320", "400"};
        command.insert(command.end(), input.begin(), input.end());
        // With half a second between tries, the pauses add up to at most 120 seconds.
        for (int tries = 0; tries < kMostTries && !isPastIntroduction(); ++tries) {
            ASSERT_EQ(Process(command, environment).finish(), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        EXPECT_TRUE(isPastIntroduction());

        game.signal(signal);
        EXPECT_EQ(game.finish(), 0);
        EXPECT_TRUE(engine::files().exists(saves.path() / "userData.json")) << "going to the background saves";
    }

    ~RealWindow() override {
        server.signal(SIGTERM);
        server.finish();
    }

    // With -displayfd 1 the server picks a free display and prints its number to standard output
    // once it is ready.
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x800x24", "-nolisten", "tcp", "-noreset"}};
    // Reads that number, so it has to be declared after the server: members are initialised in
    // order of declaration.
    const std::vector<std::string> environment{"DISPLAY=:" + server.readLine().value_or(""), "SDL_VIDEODRIVER=x11",
                                               "SDL_AUDIODRIVER=dummy"};
};

TEST_F(RealWindow, TakesAClickAndAKeyAndClosesCleanly) {
    leaveIntroductionBy({"click", "1"}, SIGTERM);
    leaveIntroductionBy({"key", "Escape"}, SIGINT);
}

} // namespace
