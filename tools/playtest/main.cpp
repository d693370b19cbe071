/*
 * Runs the game as a windowless process driven over standard input and output. Options are parsed
 * into local variables first, then the clock, chance, disk and save queue are set up, and only
 * then are the installation opened and the game launched. After one frame, a bot and a monkey are
 * built on the same driver, and a loop passes them commands until the input ends.
 */
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "Installation.h"
#include "app/MOXApplication.h"
#include "engine/base/Json.h"
#include "engine/base/Memory.h"
#include "engine/base/SaveQueue.h"
#include "playtest/Commands.h"
#include "playtest/Mishaps.h"

using namespace engine;

namespace {

// Makes an option's setter, which keeps a reference to `target`, so the variable must outlive the
// parsing. The whole text has to be a number: "12" passes, while "12x" stops before the end and is
// refused. The target may already be overwritten when the range check fails.
auto numberIn(double& target, double most) {
    return [&target, most](const std::string& text) {
        std::istringstream in(text);
        return in >> target && in.eof() && target >= 0 && target <= most;
    };
}

} // namespace

int main(int argc, char** argv) {
    engine::chooseHeap();
    LaunchOptions launch;
    double seed = 1;
    // This default differs from run to run, so repeating a run needs --now as well as --seed.
    double now = std::floor(engine::clock().now());
    double timingError = 1;
    double killAtFrame = 0;
    double killAtStep = 0;
    // Below zero means no limit. The option refuses negative numbers, so 0 remains a real limit.
    double diskLimit = -1;
    bool spend = false;
    bool writerBehind = false;
    auto options = launch.options();
    // The upper bound keeps the later casts to 32 bits defined; a fraction is cut off, so 1.9
    // seeds as 1.
    options.push_back({"--seed", "N", "seeds the game's chance and the bot's (default 1)", numberIn(seed, UINT32_MAX)});
    options.push_back({"--now", "EPOCH", "the wall clock at the start, in seconds", numberIn(now, 1e11)});
    options.push_back({"--timing-error", "FRAMES", "the standard deviation of the bot's taps (default 1)",
                       numberIn(timingError, 100)});
    options.push_back({"--kill-at-frame", "N", "dies before that frame", numberIn(killAtFrame, 1e12)});
    options.push_back({"--kill-at-step", "N", "dies before that step of changing a file", numberIn(killAtStep, 1e12)});
    options.push_back({"--writer-behind", "", "the save queue starts nothing until the game waits for it",
                       [&writerBehind](const std::string&) { return writerBehind = true; }});
    options.push_back({"--disk", "BYTES", "no file can grow beyond this", numberIn(diskLimit, 1e12)});
    options.push_back({"--spend", "", "the bot collects goals and buys skills, staff and stars",
                       [&spend](const std::string&) { return spend = true; }});
    const char* summary =
        "The game with no window: reads a command a line, answers each with a line of JSON. See docs/playtest.md.";
    if (const auto exitCode = parseCommandLine(argc, argv, summary, options)) return *exitCode;
    if (launch.saveDir.empty()) return fail("--save-dir is needed, so that no real career is played with", kBadUsage);

    engine::clock().simulate(now);
    engine::random().seed(static_cast<std::uint32_t>(seed));
    files().setSyncing(false);
    Driver driver;
    arrangeKill(driver, std::lround(killAtFrame), std::lround(killAtStep));
    // A hold gives way whenever the game waits: a kill's frames end so, and so does each command.
    saveQueue().hold(writerBehind);
    if (diskLimit >= 0) limitDisk(std::lround(diskLimit));
    Installation installation;
    if (const auto exitCode = installation.open(launch, true)) return *exitCode;
    director().setFrameSize(launch.size.value_or(Size{540, 960}));

    // Declared after the installation, and so destroyed before it.
    MOXApplication application;
    if (!director().launch(application)) return fail("the game could not start", EXIT_FAILURE);
    driver.runFrames(1);
    Bot bot(driver, timingError, static_cast<std::uint32_t>(seed));
    if (spend) bot.manageTheClub();
    Monkey monkey(driver, static_cast<std::uint32_t>(seed));
    Commands commands(driver, bot, monkey, installation.device());
    for (std::string line; std::getline(std::cin, line);) {
        // A blank line gets no answer, so a caller must not wait for one.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const Json::Value answer = commands.run(line);
        // Between two commands the game has stood long enough for its writer to be done.
        saveQueue().finish();
        flushLog();
        // Flushed each time, because a caller on a pipe may wait for this answer before sending
        // its next command.
        std::cout << toJson(answer) << '\n' << std::flush;
    }
    return EXIT_SUCCESS;
}
