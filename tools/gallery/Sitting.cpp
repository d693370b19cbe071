#include "gallery/Sitting.h"

#include "engine/base/SaveQueue.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSeed = 1;
/// Early on 15 June 2026, so that the hours which a leg skips stay within the day.
constexpr double kNewGameTime = 1781488800;
constexpr double kCareerTime = kNewGameTime + 2 * 60 * 60;
constexpr int kMatchesIntoSecondSeason = 2;

/// The game's days turn at midnight UTC on every machine. Set before `main`, while the process has one thread: the
/// sound card's and the renderer's threads read the environment, and writing it under them can crash them.
[[maybe_unused]] const bool kDaysInUtc = [] {
    setenv("TZ", "UTC", 1);
    tzset();
    return true;
}();

[[noreturn]] void runAndExit(const std::function<bool()>& job) {
    bool succeeded = false;
    try {
        succeeded = job();
        saveQueue().finish();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
    }
    std::fflush(nullptr);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// A child has only the thread that forked it, and finds any lock that another held then taken for good: the game's
/// workers', its save queue's or the allocator's. So games are forked only from a process that runs no game itself.
bool runsOneThread() {
    std::error_code ignored;
    const auto tasks = fs::directory_iterator("/proc/self/task", ignored);
    return std::distance(fs::begin(tasks), fs::end(tasks)) == 1;
}

bool awaitChild() {
    int status = 0;
    wait(&status);
    if (WIFSIGNALED(status)) std::fprintf(stderr, "the game crashed: %s\n", strsignal(WTERMSIG(status)));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

Sitting::Sitting(const fs::path& saveDir, const fs::path& career, Size size)
    : Sitting(saveDir, placeCareer(saveDir, career), size) {}

Sitting::Sitting(const fs::path& saveDir, Saves saves, Size size) : visitor(driver, kSeed) {
    LaunchOptions options;
    options.saveDir = saveDir;
    engine::clock().simulate(saves == Saves::New ? kNewGameTime : kCareerTime);
    engine::random().seed(kSeed);
    files().setSyncing(false);
    if (installation_.open(options, true)) throw std::runtime_error("the game could not be set up");
    director().setFrameSize(size);
    // Open before the launch, as the game's window is: with no display nothing is prefetched, and the screens built
    // before the first picture would never prefetch what opens from them.
    if (!graphicsForCapture()) throw std::runtime_error("nothing can be drawn");
    if (!director().launch(application_)) throw std::runtime_error("the game could not start");
}

Sitting::Saves Sitting::placeCareer(const fs::path& saveDir, const fs::path& career) {
    if (career.empty()) return Saves::New;
    fs::copy(career, saveDir, fs::copy_options::recursive);
    // They switch the special bats on.
    fs::copy(SWEETSPOT_EXAMPLE_CLOUD, saveDir / "cloud",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return Saves::Career;
}

void Sitting::goTo(const Stop& stop) {
    for (const Step& step : stop.steps) step.take(visitor);
    if (!visitor.sees(stop.sight)) throw std::runtime_error(stop.sight + " is not in sight");
}

bool saveCareer(const fs::path& saveDir) {
    return inProcessesOfTheirOwn({[&] {
        Sitting sitting(saveDir, "", {540, 960});
        sitting.visitor.bot().playUntil("daily_bonus_layer");
        sitting.visitor.bot().playMatches(kMatchesIntoSecondSeason);
        director().enterBackground();
        return true;
    }});
}

bool inProcessesOfTheirOwn(const std::vector<std::function<bool()>>& jobs, unsigned atOnce) {
    if (!runsOneThread()) throw std::logic_error("a game is forked only from a process that runs no other thread");
    bool allSucceeded = true;
    unsigned running = 0;
    for (const auto& job : jobs) {
        for (; running >= atOnce; --running) allSucceeded &= awaitChild();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) runAndExit(job);
        allSucceeded &= child > 0;
        running += child > 0;
    }
    for (; running > 0; --running) allSucceeded &= awaitChild();
    return allSucceeded;
}
