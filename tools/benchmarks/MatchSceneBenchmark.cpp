#include <benchmark/benchmark.h>

#include <chrono>

#include "app/DisplayProfile.h"
#include "engine/sdl/Window.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "match/MOXMatchController.h"
#include "match/scene/GamePlay.h"

using namespace engine;

namespace {

constexpr Size kWindow{540, 960};
/// Long enough that the innings outlasts the benchmark.
constexpr int kOvers = 20;
/// Frames from the sweet spot, ball after ball: a six, a four, a single, a wicket, a two, another six and a miss.
constexpr std::array kTaps{0, 1, -4, 5, 3, 0, -6};

void startMatch() {
    const DisplayProfile display = DisplayProfile::forFrame(kWindow);
    files().setResourceRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources");
    files().setSearchPaths(display.searchPaths());
    director().setFrameSize(kWindow);
    director().setDesignResolution(display.designSize(), display.fitPolicy());
    director().setContentScale(display.contentScale());
    engine::random().seed(1);

    MOXMatchController::getInstance();
    const Array* league = parseJSONFileAsDict(FileName::kTeamData)->array("team");
    static const Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, nullptr, nullptr);
    events().dispatch(EventName::kStartMatch,
                      MatchStartData::create(CTeamData::create(league->get<Dictionary>(1)),
                                             CTeamData::create(league->get<Dictionary>(2)),
                                             coin_toss_result::UserBatsFirst, {}, help, Dictionary::create(), kOvers));
    do director().step();
    while (GamePlay::getRunning()->getGameState() == GameState::InningsStart);
}

void playOn(GamePlay& game, const MOXInningsData& innings) {
    if (game.getGameState() == GameState::Waiting)
        game.removePaginationMenu(innings.getBallNumber() == 0 ? PaginationMenuType::OverChange
                                                               : PaginationMenuType::Wicket);
    const auto ball = game.sightBall();
    if (!ball || ball->m_iFramesToSweetSpot > -kTaps[innings.getBallsPlayed() % kTaps.size()]) return;
    const Vec2 point = ball->m_ptrButton->toScene(ball->m_ptrButton->size().centre());
    input().touchBegan(0, point);
    input().touchEnded(0, point);
}

/// Each iteration is one frame, logic and drawing, of a batting innings.
void MatchSceneFrames(benchmark::State& state) {
    std::string error;
    Window* window = Window::open({.size = kWindow, .offscreen = true}, error);
    if (!window) return state.SkipWithError(error.c_str());
    startMatch();
    GamePlay& game = *GamePlay::getRunning();
    const MOXInningsData& innings = *MOXMatchController::getInstance()->getCurrentInningsData();

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    int filesReadInPlay = 0;
    int ballsAtRunUp = -1;
    for (auto _ : state) {
        playOn(game, innings);
        if (game.getGameState() == GameState::RunUp) ballsAtRunUp = innings.getBallsPlayed();
        const bool ballInPlay = innings.getBallsPlayed() == ballsAtRunUp;
        const int filesRead = files().readCount();

        const auto start = std::chrono::steady_clock::now();
        director().step();
        const int drawCalls = window->drawFrame();
        window->finishDrawing();
        const std::chrono::duration<double> frame = std::chrono::steady_clock::now() - start;

        state.SetIterationTime(frame.count());
        milliseconds.push_back(frame.count() * 1000);
        if (game.getGameState() != GameState::Waiting) mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        if (ballInPlay) filesReadInPlay += files().readCount() - filesRead;
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["files_read_in_play"] = filesReadInPlay;
    state.counters["balls"] = innings.getBallsPlayed();
    director().clear();
}

BENCHMARK(MatchSceneFrames)->UseManualTime()->Iterations(60 * kFramesPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
