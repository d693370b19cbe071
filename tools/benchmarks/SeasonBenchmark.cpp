#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/base/SaveQueue.h"
#include "support/HeadlessSeason.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The longest matches, and the most star players to save.
constexpr int kTopDivision = MOXDivisionData::kTopLevel;

/// An empty save folder on the disk that holds the build, with every write synced as in the game.
class FreshSaves {
public:
    FreshSaves() {
        const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
        folder_ = build / ("benchmark-saves-" + std::to_string(getpid()));
        files().setResourceRoot(build / "resources");
        files().setSearchPaths({"json"});
        files().setWritableFolder(folder_);
        files().setSyncing(true);
        settings().open(files().writablePath("settings.json"));
        openLog(files().writablePath("game.log"), false);
    }
    ~FreshSaves() {
        // The saves' writer is done before the folder goes; until then it works beside the timed frames.
        saveQueue().finish();
        drainReleasePool();
        fs::remove_all(folder_);
    }

private:
    fs::path folder_;
};

/// From the player's result to the post-match screens: the computer matches up to his next, and all their saves.
void RoundOfComputerMatches(benchmark::State& state) {
    const FreshSaves saves;
    std::optional<HeadlessSeason> season;
    int matches = 0;
    const auto counter = events().listen(EventName::kStartMatch, [&] { ++matches; });
    for (auto _ : state) {
        state.PauseTiming();
        if (!season || season->stage() == DivisionState::SeasonOver) {
            season.reset();
            drainReleasePool();
            MOXActiveGameDataController::deleteAllActiveData();
            for (const char* name : {FileName::kUserData, FileName::kDivisionData, FileName::kTeamData})
                deleteFileAtWritablePath(name, true);
            season.emplace(kTopDivision);
        }
        season->endMatch(true);
        state.ResumeTiming();

        season->division.updateDivisionAfterMatchEnd();
        drainReleasePool();
    }
    state.counters["matches"] = benchmark::Counter(matches, benchmark::Counter::kAvgIterations);
}

/// All of it falls into one frame of the pre-match screen.
void WinPrediction(benchmark::State& state) {
    const FreshSaves saves;
    HeadlessSeason season(kTopDivision);
    bool ended = false;
    const auto listener = events().listen(EventName::kMatchSimulationEnded, [&] { ended = true; });
    for (auto _ : state) {
        season.division.startSimulationForMatchPrediction();
        while (!std::exchange(ended, false)) scheduler().step();
        drainReleasePool();
    }
}

/// The largest save, every team of the league with its players, as at the change of division.
void SaveLeague(benchmark::State& state) {
    const FreshSaves saves;
    HeadlessSeason season(kTopDivision);
    for (auto _ : state) {
        season.league.saveStaticTeamData();
        drainReleasePool();
    }
}

/// One frame's share of freeing the league's saved tree once the writer is done with it.
void FreeSavedLeague(benchmark::State& state) {
    const FreshSaves saves;
    HeadlessSeason season(kTopDivision);
    long nodes = 0;
    int trees = 0;
    for (auto _ : state) {
        if (!isFreeingWaiting()) {
            state.PauseTiming();
            freeOverFrames(season.league.getStaticTeamDataController()->toDictionary());
            drainReleasePool();
            ++trees;
            state.ResumeTiming();
        }
        nodes += freeSomeWaiting();
    }
    freeAllWaiting();
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["frames a tree"] = benchmark::Counter(static_cast<double>(state.iterations()) / trees);
}

BENCHMARK(RoundOfComputerMatches)->UseRealTime()->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(WinPrediction)->UseRealTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLeague)->UseRealTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FreeSavedLeague)->UseRealTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
