/*
 * Kills one career again and again, at a random file step or frame, and checks what each kill
 * leaves on the disk. The answer to the killed command carries the progress at that moment. A copy
 * of the saves is then opened, compared with that progress and played on, while the career itself
 * is launched again from what the kill left, so that the effects of kills can add up.
 */
#include <iostream>

#include "engine/base/Json.h"
#include "soak/Soak.h"

using namespace engine;

namespace {

constexpr int kBallsPerOver = 6;
/// The bot's matches take about this long, and this many steps on files.
constexpr int kFramesOfAMatch = 6000;
constexpr int kFileStepsOfAMatch = 300;

// Tuples compare from the left, so balls matter only within the same season and result count. From
// season 2, 5 results and 20 balls, six forgiven balls make the bound (2, 5, 14): (2, 5, 13)
// fails, (2, 6, 0) passes.
std::tuple<int, int, int> placeOf(const Json::Value& progress, int ballsForgiven = 0) {
    return {progress["season"].asInt(), progress["results"].asInt(), progress["balls"].asInt() - ballsForgiven};
}

void expectNothingLost(const Json::Value& before, SoakGame& relaunched) {
    const Json::Value after = relaunched.progress();
    SCOPED_TRACE("before " + toJson(before) + ", after " + toJson(after));
    EXPECT_TRUE(after["first_run_over"].asBool());
    EXPECT_GE(placeOf(after), placeOf(before, kBallsPerOver));
    // Rewards that were being collected are offered again.
    if (relaunched.screens().front() == "reward_summary") return;
    for (const char* money : {"dollars", "tokens"}) EXPECT_GE(after[money].asInt(), before[money].asInt()) << money;
}

void expectToPlayOn(Random& chance, const SoakGame& killed, const Json::Value& before) {
    SoakGame game(chance, killed);
    game.open();
    EXPECT_NE(game.topScreen(), "message_box") << "a kill must not damage a save";
    if (before["first_run_over"].asBool()) expectNothingLost(before, game);
    game.play(1);
}

} // namespace

TEST(Soak, AKillLosesAtMostTheOverInProgress) {
    const int kills = soakSize(6, 63);
    Random chance(soakSeed());
    SoakGame career(chance);
    const int firstRunKills = soakSize(2, 10);

    int afterFirstRun = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // If no kill so far came after the first run, the career is taken past it here, so that
        // the later kills strike a career under way.
        if (kill == firstRunKills && afterFirstRun == 0) career.startCareer();
        // Even kills count file steps, odd ones frames. The upper bounds are 150 steps or 3000
        // frames at first, and 600 or 12000 later.
        const bool inASave = kill % 2 == 0;
        const int ofAMatch = inASave ? kFileStepsOfAMatch : kFramesOfAMatch;
        // The first run is short and saves little.
        const int moment = chance.between(1, kill < firstRunKills ? ofAMatch / 2 : 2 * ofAMatch);
        career.launch({inASave ? "--kill-at-step" : "--kill-at-frame", std::to_string(moment)});
        const Json::Value last = career.tryRun("play 100");
        // A hundred matches reach far beyond the latest moment drawn, so any other answer means
        // that the kill never came.
        ASSERT_EQ(last["error"], "killed") << toJson(last);
        EXPECT_TRUE(last["problems"].empty()) << toJson(last);

        afterFirstRun += last["progress"]["first_run_over"].asBool();
        expectToPlayOn(chance, career, last["progress"]);
    }
    std::cout << "measured: " << kills << " kills, " << afterFirstRun << " of them after the first run\n";
}
