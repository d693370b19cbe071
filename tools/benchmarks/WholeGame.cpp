#include "benchmarks/WholeGame.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <thread>

#include "data/records/MOXUserData.h"
#include "engine/sdl/Window.h"
#include "gallery/Sitting.h"
#include "shell/KZShellController.h"
#include "shell/ShellState.h"
#include "support/TemporaryFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace whole_game {

namespace {

constexpr double kFrameLimit = 1000.0 / kFramesPerSecond;
/// Two frames at 60 a second.
constexpr double kOpeningLimit = 2 * kFrameLimit;
constexpr double kOwnWorkLimit = 1;
constexpr double kStartLimit = 250;
/// The start against SDL's own window, renderer and first frame.
constexpr double kTimesBareLimit = 2;
constexpr double kMegabytesLimit = 300;
constexpr double kGrowthLimitPercent = 5;
/// How the game names the problem of a picture or file decoded on the main thread.
constexpr std::string_view kMainThreadDecode = "main-thread decode";

/// A screen is timed for this long after it opens, after every step, and at every stop.
constexpr int kTimedFrames = 2 * kFramesPerSecond;
constexpr int kTimedMatchFrames = 10 * kFramesPerSecond;
constexpr int kLaunches = 5;
constexpr int kFirstSeason = 2;
constexpr int kLastSeason = 20;
/// Memory is read once the screen after a season's last match has stood this long: what it reads ahead is ready by
/// then, and what the screens before it freed has gone back to the system. Read sooner, the figure depends on how far
/// the decoding threads had got, which the machine's load decides.
constexpr double kSettlingSeconds = 2;

/// In milliseconds.
class Stopwatch {
public:
    explicit Stopwatch(const Options& options) : clock_(options.oneCore ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC) {
        lap();
    }

    double lap() {
        timespec time{};
        clock_gettime(clock_, &time);
        const double now = static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
        return now - std::exchange(last_, now);
    }

private:
    clockid_t clock_;
    double last_ = 0;
};

/// Series of numbers by name, which the copies of this process add to through a file.
class Samples {
public:
    explicit Samples(const fs::path& folder) : file_(folder / "samples") {}

    void add(const std::string& name, double value) { pending_ += format("%s %f\n", name.c_str(), value); }
    bool send() const { return static_cast<bool>(std::ofstream(file_, std::ios::app) << pending_); }
    /// Each series is sorted.
    std::map<std::string, std::vector<double>> receive() const {
        std::map<std::string, std::vector<double>> series;
        std::ifstream in(file_);
        double value = 0;
        for (std::string name; in >> name >> value;) series[name].push_back(value);
        for (auto& [name, values] : series) std::ranges::sort(values);
        return series;
    }

private:
    fs::path file_;
    std::string pending_;
};

double percentile(const std::vector<double>& sorted, std::size_t percent) {
    return sorted.at((sorted.size() * percent + 99) / 100 - 1);
}

void printFigure(const std::string& what, double value, const char* unit, double limit) {
    std::printf("%-62s %7.1f %-2s  (limit %.3g)%s\n", what.c_str(), value, unit, limit, value > limit ? "  OVER" : "");
}

double megabytesOf(const std::string& statusField) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != statusField;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

Window& openDevice(const Options& options) {
    if (options.oneCore) setenv("LP_NUM_THREADS", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    Window* window = Window::open({.size = options.window, .offscreen = true}, error);
    if (!window) throw std::runtime_error(error);
    openSoundCard();
    return *window;
}

/// The splash and the wait screen.
bool isStarting(const std::string& screen) {
    return screen.empty() || screen == "cross_promo_loading_layer";
}

void showFrame(Window& window) {
    window.drawFrame();
    window.finishDrawing();
}

bool timeLeg(const Leg& leg, const fs::path& folder, const Options& options) {
    Window& window = openDevice(options);
    Sitting sitting(folder / leg.name, leg.start == Leg::Start::Career ? folder / "career" : "", options.window);
    files().setSyncing(true);
    assets().setWatchingDecodes(true);

    Samples samples(folder);
    Stopwatch stopwatch(options);
    std::string screen;
    int framesTimed = 0;
    // Frames come as fast as they can, the loader's included.
    sitting.driver.pacesWaitsForWorkers = false;
    sitting.driver.frame = [&] {
        // Touches come between frames, and open screens there.
        const double touches = stopwatch.lap();
        director().step();
        double ownWork = stopwatch.lap();
        if (const std::string top = sitting.driver.topScreen(); std::exchange(screen, top) != top) framesTimed = 0;
        if (++framesTimed > (screen == "match" ? kTimedMatchFrames : kTimedFrames)) return;
        window.draw();
        ownWork += stopwatch.lap();
        window.show();
        window.finishDrawing();
        if (!isStarting(screen)) {
            samples.add(screen, touches + ownWork + stopwatch.lap());
            samples.add("own_work", ownWork);
        }
        stopwatch.lap();
    };
    for (const Stop& stop : leg.stops) {
        for (const Step& step : stop.steps) {
            framesTimed = 0;
            step.take(sitting.visitor);
        }
    }
    samples.add("megabytes", megabytesOf("VmHWM:"));
    int decodes = 0;
    for (const std::string& problem : takeProblems()) {
        if (!problem.starts_with(kMainThreadDecode)) continue;
        std::printf("%s: %s\n", leg.name.c_str(), problem.c_str());
        ++decodes;
    }
    samples.add("main_thread_decodes", decodes);
    return samples.send();
}

/// Every frame's logic is work, and the drawing of each new screen. Frames come at the game's own rate, so that the
/// waits last as long as in play and the workers have that time too; the time spent waiting for a frame's turn is
/// the only time left out, and over a launch it adds up to the waits that the game's start fixes.
bool timeLaunch(const fs::path& folder, const Options& options) {
    const TemporaryFolder saves;
    // The saves are on the device before the game starts.
    const Sitting::Saves career = Sitting::placeCareer(saves.path(), folder / "career");
    Samples samples(folder);
    Stopwatch stopwatch(options);
    Window& window = openDevice(options);
    samples.add("device", stopwatch.lap());
    Sitting sitting(saves.path(), career, options.window);
    files().setSyncing(true);

    double work = stopwatch.lap();
    std::optional<std::string> screen;
    auto due = std::chrono::steady_clock::now();
    while (isStarting(screen.value_or(""))) {
        std::this_thread::sleep_until(due += std::chrono::microseconds(1'000'000 / kFramesPerSecond));
        stopwatch.lap();
        director().step();
        if (const std::string top = sitting.driver.topScreen(); std::exchange(screen, top) != top) showFrame(window);
        work += stopwatch.lap();
    }
    samples.add("game", work);
    return samples.send();
}

/// Runs the game's own program as far as its `main`.
double timeLoading(const Options& options) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "sweetspot";
    const auto processorTime = [] {
        rusage used{};
        getrusage(RUSAGE_CHILDREN, &used);
        return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
               static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
    };
    const double before = processorTime();
    Stopwatch stopwatch(options);
    inProcessesOfTheirOwn({[&] {
        return std::freopen("/dev/null", "w", stdout) && execl(game.c_str(), game.c_str(), "--version", nullptr) == 0;
    }});
    return options.oneCore ? processorTime() - before : stopwatch.lap();
}

/// Runs SDL alone from its process's start to its first frame on screen, as the game's window would be.
double timeBareStart(const Options& options) {
    const fs::path bare = fs::read_symlink("/proc/self/exe").parent_path() / "bare_start";
    const std::string width = std::to_string(static_cast<int>(options.window.width));
    const std::string height = std::to_string(static_cast<int>(options.window.height));
    Stopwatch stopwatch(options);
    const pid_t child = fork();
    if (child == 0) {
        execl(bare.c_str(), bare.c_str(), width.c_str(), height.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("bare_start could not open a window");
    return stopwatch.lap();
}

bool playSeasons(const Options& options) {
    const TemporaryFolder saves;
    Window& window = openDevice(options);
    Sitting sitting(saves.path(), "", options.window);
    // Each screen is drawn once, which is all that its memory depends on. The loader's frames come at the game's rate
    // while it waits on the workers, as in play, or the bot would take the waiting match for one that stopped.
    std::string screen;
    sitting.driver.frame = [&] {
        director().step();
        if (director().frameCount() % kFramesPerSecond != 0) return;
        if (const std::string top = sitting.driver.topScreen(); std::exchange(screen, top) != top) showFrame(window);
    };
    const auto megabytesAfter = [&](int season) {
        do sitting.visitor.bot().playMatches(1);
        while (KZShellController::getInstance()->state().data.profile().getCurrentSeasonNumber() <= season);
        sitting.driver.runSeconds(kSettlingSeconds);
        const double megabytes = megabytesOf("VmRSS:");
        std::printf("%-62s %7.1f MB\n", format("memory after season %d", season).c_str(), megabytes);
        return megabytes;
    };
    const double early = megabytesAfter(kFirstSeason);
    printFigure("growth", (megabytesAfter(kLastSeason) / early - 1) * 100, "%", kGrowthLimitPercent);
    printFigure("peak memory over those seasons", megabytesOf("VmHWM:"), "MB", kMegabytesLimit);
    return true;
}

} // namespace

bool measureStart(const Options& options) {
    const TemporaryFolder folder;
    const std::vector<std::function<bool()>> launches(kLaunches, [&] { return timeLaunch(folder.path(), options); });
    if (!saveCareer(folder.path() / "career") || !inProcessesOfTheirOwn(launches)) return false;

    auto series = Samples(folder.path()).receive();
    for (int launch = 0; launch < kLaunches; ++launch) {
        series["loading"].push_back(timeLoading(options));
        series["bare"].push_back(timeBareStart(options));
    }
    std::ranges::sort(series["loading"]);
    std::ranges::sort(series["bare"]);
    double total = 0;
    for (const auto& [name, what] : {std::pair{"loading", "loading the program and its libraries"},
                                     {"device", "opening the window and the sound card"},
                                     {"game", "the splash, loading a career and drawing its first screen"}}) {
        std::printf("%-62s %7.1f ms\n", what, percentile(series[name], 50));
        total += percentile(series[name], 50);
    }
    printFigure("work from process start to the first screen", total, "ms", kStartLimit);
    const double bare = percentile(series["bare"], 50);
    std::printf("%-62s %7.1f ms\n", "bare SDL: its start, window, renderer and first frame", bare);
    printFigure("the start against bare SDL's", total / bare, "x", kTimesBareLimit);
    return true;
}

bool measureScreens(const Options& options) {
    const TemporaryFolder folder;
    std::vector<std::function<bool()>> legs;
    for (const Leg& leg : tour())
        if (options.leg.empty() || options.leg == leg.name)
            legs.emplace_back([&] { return timeLeg(leg, folder.path(), options); });
    if (legs.empty() || !saveCareer(folder.path() / "career") || !inProcessesOfTheirOwn(legs)) return false;

    auto screens = Samples(folder.path()).receive();
    const std::vector<double> ownWork = screens.extract("own_work").mapped();
    const std::vector<double> megabytes = screens.extract("megabytes").mapped();
    const std::vector<double> decodes = screens.extract("main_thread_decodes").mapped();
    std::pair<double, std::string> slowest, worst;
    std::printf("%-34s %7s %8s %8s %8s\n", "frames in ms", "count", "median", "99%", "worst");
    for (const auto& [screen, frames] : screens) {
        const double slow = percentile(frames, 99);
        std::printf("%-34s %7zu %8.1f %8.1f %8.1f%s\n", screen.c_str(), frames.size(), percentile(frames, 50), slow,
                    frames.back(), slow > kFrameLimit || frames.back() > kOpeningLimit ? "  OVER" : "");
        slowest = std::max(slowest, {slow, screen});
        worst = std::max(worst, {frames.back(), screen});
    }
    printFigure("slowest 99% frame: " + slowest.second, slowest.first, "ms", kFrameLimit);
    printFigure("worst frame: " + worst.second, worst.first, "ms", kOpeningLimit);
    printFigure("mean own work a frame: logic, and handing over what to draw",
                std::reduce(ownWork.begin(), ownWork.end()) / static_cast<double>(ownWork.size()), "ms", kOwnWorkLimit);
    printFigure("peak memory on the tour", megabytes.back(), "MB", kMegabytesLimit);
    const double decoded = std::reduce(decodes.begin(), decodes.end());
    printFigure("pictures and files decoded on the main thread after the start", decoded, "", 0);
    return decoded == 0;
}

bool measureMemory(const Options& options) {
    return inProcessesOfTheirOwn({[&] { return playSeasons(options); }});
}

} // namespace whole_game
