#include <csignal>
#include <thread>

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
        std::vector<std::string> command{kGame, "--save-dir", saves.path()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        Process game(command, {}, true);
        const std::string said = game.readAll();
        EXPECT_EQ(game.finish(), 2) << said;
        EXPECT_THAT(said, HasSubstr(arguments.back()));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

TEST(Launcher, RefusesASecondGameOnOneSaveFolder) {
    const TemporaryFolder saves;
    Process first({buildFolder() / "playtest", "--save-dir", saves.path()});
    first.writeLine("wait 0");
    ASSERT_TRUE(first.readLine());
    Process second({kGame, "--save-dir", saves.path()}, {}, true);
    EXPECT_THAT(second.readAll(), HasSubstr("another game"));
    EXPECT_EQ(second.finish(), 1);
}

} // namespace
