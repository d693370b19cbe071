#include <cstdlib>
#include <iostream>
#include <sstream>

#include "Installation.h"
#include "app/MOXApplication.h"
#include "engine/base/Json.h"
#include "playtest/Commands.h"

using namespace engine;

namespace {

auto numberIn(double& target, double most) {
    return [&target, most](const std::string& text) {
        std::istringstream in(text);
        return in >> target && in.eof() && target >= 0 && target <= most;
    };
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions launch;
    double seed = 1;
    double now = std::floor(engine::clock().now());
    double timingError = 1;
    auto options = launch.options();
    options.push_back({"--seed", "N", "seeds the game's chance and the bot's (default 1)", numberIn(seed, UINT32_MAX)});
    options.push_back({"--now", "EPOCH", "the wall clock at the start, in seconds", numberIn(now, 1e11)});
    options.push_back({"--timing-error", "FRAMES", "the standard deviation of the bot's taps (default 1)",
                       numberIn(timingError, 100)});
    const char* summary =
        "The game with no window: reads a command a line, answers each with a line of JSON. See docs/playtest.md.";
    if (const auto exitCode = parseCommandLine(argc, argv, summary, options)) return *exitCode;
    if (launch.saveDir.empty()) return fail("--save-dir is needed, so that no real career is played with", kBadUsage);

    engine::clock().simulate(now);
    engine::random().seed(static_cast<std::uint32_t>(seed));
    files().setSyncing(false);
    Installation installation;
    if (const auto exitCode = installation.open(launch, true)) return *exitCode;
    director().setFrameSize(launch.size.value_or(Size{540, 960}));

    MOXApplication application;
    if (!director().launch(application)) return fail("the game could not start", EXIT_FAILURE);
    Driver driver;
    driver.runFrames(1);
    Bot bot(driver, timingError, static_cast<std::uint32_t>(seed));
    Commands commands(driver, bot, installation.device());
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const Json::Value answer = commands.run(line);
        flushLog();
        std::cout << toJson(answer) << std::endl;
    }
    return EXIT_SUCCESS;
}
