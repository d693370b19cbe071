/*
 * Plays thousands of computer matches between made-up sides and labels each benchmark with the
 * cricket they produced, so that balance and speed can be read from one run. The sides are built
 * in code as dictionaries, one start event plays a whole match, and the totals are added up from
 * its innings data. One benchmark uses typical mixed sides; the other steps through the gap
 * between batting and bowling skill.
 */
#include <benchmark/benchmark.h>

#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "match/MOXMatchController.h"
#include "match/records/MatchEndData.h"

using namespace engine;

namespace {

constexpr int kOvers = 20;
constexpr int kMatches = 4000;

/// A middling eleven as (batting, bowling): four batsmen, two all-rounders, five bowlers.
constexpr std::array<std::pair<int, int>, kPlayingEleven> kMiddlingEleven{
    {{6, 2}, {6, 2}, {6, 2}, {6, 2}, {5, 5}, {5, 5}, {2, 6}, {2, 6}, {2, 6}, {2, 6}, {2, 6}}};
constexpr int kMiddlingFielding = 5;

CTeamData* makeSide(const std::string& id, const std::array<std::pair<int, int>, kPlayingEleven>& skills) {
    Array* players = Array::create();
    for (const auto& [batting, bowling] : skills) {
        Dictionary* player = Dictionary::create();
        // The size is read before the player is added, so the ids run from first0 to first10 and
        // do not clash with those of the other side.
        player->setText("id", id + std::to_string(players->size()));
        player->setText("skillBat", std::to_string(batting));
        player->setText("skillBowl", std::to_string(bowling));
        player->setText("skillField", std::to_string(kMiddlingFielding));
        players->add(player);
    }
    Dictionary* side = Dictionary::create();
    side->setText("id", id);
    side->set("players", players);
    return CTeamData::create(side);
}

CTeamData* makeEvenSide(const std::string& id, int batting, int bowling) {
    std::array<std::pair<int, int>, kPlayingEleven> skills;
    skills.fill({batting, bowling});
    return makeSide(id, skills);
}

/// Plays one computer match for each iteration, and prints what the first innings looked like.
void playMatches(benchmark::State& state, const Ref<CTeamData>& first, const Ref<CTeamData>& second) {
    // Resources are found beside the program through its own link in /proc, so the working
    // directory does not matter. This needs Linux.
    files().setResourceRoot(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources");
    files().setSearchPaths({"json"});
    // A fixed seed makes runs repeatable, and each skill gap starts from the same sequence of
    // random numbers.
    engine::random().seed(1);
    // The result is not kept: the call makes sure that the controller exists before the first
    // start event is sent.
    MOXMatchController::getInstance();
    const Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, nullptr, nullptr);

    double runs = 0, squares = 0, balls = 0, chasesWon = 0;
    std::map<int, double> results;
    for (auto _ : state) {
        auto* match = MatchStartData::create(first, second, coin_toss_result::ComputerMatch, {}, help,
                                             Dictionary::create(), kOvers);
        // The whole match is over when this returns, which is why the innings can be read on the
        // next line.
        events().dispatch(EventName::kStartMatch, match);
        const MOXInningsData& innings = *match->getFirstInningsData();
        runs += innings.getInningsScore();
        squares += std::pow(innings.getInningsScore(), 2);
        balls += innings.getBallsPlayed();
        for (int result : innings.getBallByBallOversData()) ++results[result];
        chasesWon += match->getSecondInningsData()->hasReachedTarget();
        // Frees what the match left in the pool, which would otherwise pile up over all the
        // iterations. It has to come last, as match and innings are still used above; the sides
        // and the help are held by Ref and survive.
        drainReleasePool();
    }
    const auto matches = static_cast<double>(state.iterations());
    const auto percent = [&](int result) { return 100 * results[result] / balls; };
    // The spread is the root of the mean square less the squared mean: scores of 100 and 200 give
    // a mean of 150 and a spread of 50. Score, wickets and the shares of balls cover the first
    // innings only.
    state.SetLabel(
        format("%.0f (sd %.0f) for %.1f, %.1f an over; dots %.1f%%, fours %.1f%%, sixes %.1f%%; chased %.0f%%",
               runs / matches, std::sqrt(squares / matches - std::pow(runs / matches, 2)), results[kWicket] / matches,
               runs * kBallsPerOver / balls, percent(0), percent(4), percent(6), 100 * chasesWon / matches));
}

/// Real Twenty20 gives 166 (sd 31) for 6.0; dots 38%, fours 12%, sixes 5%; chased 54%.
void BalanceOfMiddlingSides(benchmark::State& state) {
    playMatches(state, makeSide("first", kMiddlingEleven), makeSide("second", kMiddlingEleven));
}

/// The argument is the lead of every batsman over every bowler, coaches included.
void BalanceByBattingLead(benchmark::State& state) {
    const int lead = static_cast<int>(state.range(0));
    // Keeps the weaker skill at 1 whichever way the lead goes: a lead of 4 gives batting 5 and
    // bowling 1, and a lead of -4 gives batting 1 and bowling 5.
    const int batting = 1 + std::max(lead, 0);
    const int bowling = batting - lead;
    playMatches(state, makeEvenSide("first", batting, bowling), makeEvenSide("second", batting, bowling));
}

BENCHMARK(BalanceOfMiddlingSides)->Iterations(kMatches)->Unit(benchmark::kMicrosecond);
// Covers 15 leads at 1000 matches each. The widest sets a skill of 15 against 1.
BENCHMARK(BalanceByBattingLead)->DenseRange(-14, 14, 2)->Iterations(kMatches / 4)->Unit(benchmark::kMicrosecond);

} // namespace
