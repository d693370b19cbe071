/*
 * Checks how a ball's outcome is drawn: a tap's raw runs moved by skill, or a result looked up
 * from the two skills alone. Apart from the packaged table, the managers get small tables written
 * here, so that a share over many draws can be held against known odds.
 */
#include "match/MatchTest.h"
#include "match/delivery/AutoPlayManager.h"
#include "match/delivery/ManualPlayManager.h"

using namespace engine;
using OutcomeTables = MatchTest;

namespace {

/// The percentage of draws that give `result`.
double percentOf(int result, const std::function<int()>& draw) {
    // At 50 percent the standard error over 5000 draws is about 0.7 points, so the tolerance of 2
    // used below is almost three of them.
    constexpr int kDraws = 5000;
    int hits = 0;
    for (int i = 0; i < kDraws; ++i) hits += draw() == result;
    return hits * 100.0 / kDraws;
}

Dictionary* autoTable(const std::string& matchups, int fieldingMultiplier = 0) {
    return convertJsonStringToDictionary(format(
        R"({"matchups": [%s], "shot_results": {"four": [4], "six": [6], "none": [], "five": [5]},
            "fielding": {"multiplier": %d, "ceiling": 100, "floor": 0}})",
        matchups.c_str(), fieldingMultiplier));
}

std::string matchup(int batting, int bowling, const char* category) {
    return format(R"({"batting": %d, "bowling": %d, "shot_result_array": "%s"})", batting, bowling, category);
}

} // namespace

TEST_F(OutcomeTables, SkillMovesATapOneStepWithinTheFloorAndCeiling) {
    ManualPlayManager manual(convertJsonStringToDictionary(R"({
        "batting": {"multiplier": 10, "floor": 15, "ceiling": 25},
        "bowling": {"multiplier": 20, "floor": 0, "ceiling": 200},
        "fielding": {"multiplier": 10, "floor": 0, "ceiling": 100}})"));
    struct Case {
        int batting, bowling;
        PlayConditions conditions;
        int raw, result;
        double percent;
    };
    // The percentage is the skill gap times its multiplier, held to the limits: 7 against 4 gives
    // 30, cut to 25, while 5 against 4 gives 10, under the floor of 15, so nothing moves. A
    // condition adds to its skill: {1, 0, 0} makes that 6 against 4, or 20 percent. Fielding turns
    // a four into a three but leaves a six alone.
    const Case cases[] = {
        {7, 4, {}, 4, 6, 25},        {7, 4, {}, W, 0, 25},        {5, 4, {}, 4, 4, 100},
        {5, 4, {1, 0, 0}, 2, 3, 20}, {4, 4, {0, 2, 0}, 6, 4, 40}, {1, 10, {}, 1, 0, 99},
        {1, 10, {}, 0, 0, 100},      {5, 5, {0, 0, 3}, 4, 3, 30}, {5, 5, {0, 0, 10}, 6, 6, 100},
    };
    for (const Case& test : cases) {
        manual.setConditions(test.conditions);
        EXPECT_NEAR(percentOf(test.result, [&] { return manual.getShotResult(test.batting, test.bowling, test.raw); }),
                    test.percent, test.percent == 100 ? 0 : 2)
            << "case " << &test - cases;
    }

    // Skills of 1 against 10 would nearly always cost this four a step; in tutorial mode the raw
    // runs come back unchanged.
    controller().setIsTutorialMode(true);
    const int& announced = count(MatchEvent::kSaveRawRun);
    EXPECT_EQ(manual.getShotResult(1, 10, 4), 4);
    EXPECT_EQ(announced, 1);
}

TEST_F(OutcomeTables, CoachesChooseTheMatchupAndFieldersSaveARun) {
    AutoPlayManager automatic(autoTable(matchup(5, 3, "six") + "," + matchup(6, 4, "four"), 10));
    automatic.setConditions({0, 0, 5});
    EXPECT_EQ(percentOf(6, [&] { return automatic.getShotResult(5, 3); }), 100);
    // One point from each coach moves the lookup from 5 against 3 to 6 against 4, a four, and
    // fielding of 5 times 10 turns half of those into threes.
    automatic.setConditions({1, 1, 5});
    EXPECT_NEAR(percentOf(3, [&] { return automatic.getShotResult(5, 3); }), 50, 2);
}

TEST_F(OutcomeTables, WhatTheTableLacksIsClampedOrPlayedAsADot) {
    // 99 against 0 is drawn in to the nearest entry, 2 against 1, though the log keeps the numbers
    // asked for. The dots come from an empty result list, a pair the table lacks and a five, which
    // is not accepted as a result.
    const AutoPlayManager automatic(
        autoTable(matchup(1, 1, "none") + "," + matchup(2, 1, "six") + "," + matchup(2, 2, "five")));
    EXPECT_EQ(automatic.getShotResult(99, 0), 6);
    EXPECT_TRUE(logged("\"bat_99_bowl_0\""));
    for (auto [batting, bowling] : {std::pair{1, 1}, {1, 2}, {2, 2}})
        EXPECT_EQ(automatic.getShotResult(batting, bowling), 0);
}

TEST_F(OutcomeTables, ATableThatFailsToLoadScoresNothing) {
    EXPECT_EQ(AutoPlayManager(autoTable(matchup(1, 1, "six") + "," + matchup(1, 1, "four"))).getShotResult(1, 1), 0);
    EXPECT_EQ(ManualPlayManager(Dictionary::create()).getShotResult(5, 5, 6), 0);
}

TEST_F(OutcomeTables, ThePackagedTableKnowsEverySkillWithEveryCoach) {
    const AutoPlayManager automatic;
    for (int batting = 1; batting <= 15; ++batting)
        for (int bowling = 1; bowling <= 15; ++bowling) automatic.getShotResult(batting, bowling);
    // A missing pair would score 0 like a real dot, so the log is what tells them apart.
    EXPECT_FALSE(logged("AutoPlay"));
}
