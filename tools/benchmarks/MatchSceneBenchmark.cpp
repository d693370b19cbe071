/*
 * Plays the chase of a cricket match with scripted taps, and times the logic and drawing of each
 * frame in an offscreen window. Once the window is open, startMatch() sets up the display, starts
 * a match between two altered teams, fills the first innings and steps until the chase has left
 * its opening state. Each iteration then lets playOn() send its touches outside the clock, and
 * times one step and one draw. The counters tell of slow frames, draw calls and files read while a
 * ball is in play.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "benchmarks/GameDisplay.h"
#include "engine/sdl/Window.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "match/MOXMatchController.h"
#include "match/scene/GamePlay.h"
#include "match_ui/between_overs/PaginationMenu.h"

using namespace engine;

namespace {

constexpr Size kWindow{540, 960};
/// Long enough that the innings outlasts the benchmark.
constexpr int kOvers = 20;
/// Frames from the sweet spot, ball after ball. The first over ends in a hat-trick of ducks, with every mark on the
/// HUD.
constexpr std::array kTaps{0, 1, -4, 5, 5, 5, 3, 0, -6, 2, 0, 1};
constexpr int kSeconds = 90;

/// The most there is to draw: every player a bearded star. Skills are level, so that a tap's result stands.
CTeamData* createStarTeam(Dictionary* team) {
    for (Dictionary* player : team->array("players")->all<Dictionary>())
        for (const auto& [key, value] : {std::pair{"is_all_star", "1"},
                                         {"avatarBeard", "3"},
                                         {"avatarMoustache", "3"},
                                         {"skillBat", "5"},
                                         {"skillBowl", "5"}})
            player->setText(key, value);
    return CTeamData::create(team);
}

/// The first innings is all sixes, so that the chase never ends.
void skipToTheChase() {
    MOXMatchController& controller = *MOXMatchController::getInstance();
    while (!controller.isInningsCompleted()) controller.updateInningsStats(6);
    controller.switchInnings();
}

void startMatch() {
    setUpGameDisplay(kWindow);
    // A fixed seed, set before the match is built, makes the engine's random draws start from the
    // same point in each run.
    engine::random().seed(1);

    MOXMatchController::getInstance();
    const Array* league = parseJSONFileAsDict(FileName::kTeamData)->array("team");
    static const Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, nullptr, nullptr);
    events().dispatch(
        EventName::kStartMatch,
        MatchStartData::create(createStarTeam(league->get<Dictionary>(1)), createStarTeam(league->get<Dictionary>(2)),
                               coin_toss_result::UserBowlsFirst, {}, help, Dictionary::create(), kOvers));
    skipToTheChase();
    // The step comes before the test because getRunning() is dereferenced unchecked, so it is
    // first asked after a frame has run.
    do director().step();
    while (GamePlay::getRunning()->getGameState() == GameState::InningsStart);
}

void playOn(GamePlay& game, const MOXInningsData& innings) {
    if (auto* menu = game.child<PaginationMenu>("pagination_menu")) menu->removePaginationMenu();
    const auto ball = game.sightBall();
    // The sign is turned round: ball 2 has -4, so its touch waits until 4 or fewer frames are
    // left, while ball 3 has 5 and waits for -5, five frames late. Ball 12 starts the list again.
    if (!ball || ball->m_iFramesToSweetSpot > -kTaps[innings.getBallsPlayed() % kTaps.size()]) return;
    const Vec2 point = ball->m_ptrButton->toScene(ball->m_ptrButton->size().centre());
    input().touchBegan(0, point);
    input().touchEnded(0, point);
}

/// Each iteration is one frame, logic and drawing, of a chase.
void MatchSceneFrames(benchmark::State& state) {
    std::string error;
    Window* window = Window::open({.size = kWindow, .offscreen = true}, error);
    if (!window) return state.SkipWithError(error.c_str());
    startMatch();
    GamePlay& game = *GamePlay::getRunning();
    // Fetched after startMatch() has switched innings, so this is the chase's data and not that of
    // the first innings.
    const MOXInningsData& innings = *MOXMatchController::getInstance()->getCurrentInningsData();

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;
    int filesReadInPlay = 0;
    int ballsAtRunUp = -1;
    for (auto _ : state) {
        playOn(game, innings);
        if (game.getGameState() == GameState::RunUp) ballsAtRunUp = innings.getBallsPlayed();
        // True from the run-up until the ball is counted: if the run-up is seen with 7 balls
        // played, it holds until the count reads 8. The starting -1 matches no count, so nothing
        // is in play before the first run-up.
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
    // Needs the sort above. Multiplying before dividing keeps the integer index exact enough: 5400
    // frames give index 5346, with 53 samples after it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["files_read_in_play"] = filesReadInPlay;
    state.counters["balls"] = innings.getBallsPlayed();
    director().clear();
}

BENCHMARK(MatchSceneFrames)->UseManualTime()->Iterations(kSeconds* kFramesPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
