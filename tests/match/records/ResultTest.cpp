/*
 * Plays matches from listed balls and checks what is reported at their end: winner, margin,
 * figures, man of the match and goals. A list gives one innings' results in order, and the balls
 * it does not name go by as dots. Most tests let playMatch() run the whole match and then read its
 * report and `goals`; the last two drive the controller and the events by hand, because they step
 * in before the end.
 */
#include "match/MatchTest.h"

using namespace engine;
using enum coin_toss_result;
using testing::UnorderedElementsAreArray;
using Result = MatchTest;

TEST_F(Result, NamesTheWinnerAndTheMargin) {
    struct Case {
        coin_toss_result toss;
        std::vector<int> first, second;
        bool userWins;
        const char* outcome;
        const char* marginGoal;
    };
    // A level score is the user's win, both when defending 4 and when chasing it. The goals start
    // just past a limit: 6 wickets in hand earn bookmaker2 and 5 do not, 51 runs earn bookmaker3
    // and 50 do not. The defeats earn neither, whatever their margin.
    const Case cases[] = {
        {UserBatsFirst, {4}, {4}, true, "BY 0 RUNS", ""},
        {UserBowlsFirst, {4}, {W, W, W, W, 4}, true, "BY 6 WICKETS", "bookmaker2"},
        {UserBowlsFirst, {4}, times(5, W) + times(1, 6), true, "BY 5 WICKETS", ""},
        {UserBatsFirst, times(25, 2), {}, true, "BY 50 RUNS", ""},
        {UserBatsFirst, times(25, 2) + times(1, 1), times(10, W), true, "BY 51 RUNS", "bookmaker3"},
        {UserBowlsFirst, times(30, 2), {1}, false, "BY 59 RUNS", ""},
        {UserBatsFirst, {4}, times(29, 0) + times(1, 6), false, "BY 10 WICKETS", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.outcome);
        const MatchEndData& result = playMatch(test.toss, test.first, test.second);
        EXPECT_EQ(result.didUserTeamWin(), test.userWins);
        EXPECT_EQ(result.getMatchOutcome(), test.outcome);
        // The count is compared with a bool, so a goal must be reported exactly once or not at
        // all.
        for (std::string goal : {"bookmaker2", "bookmaker3"})
            EXPECT_EQ(std::ranges::count(goals, goal), goal == test.marginGoal);
    }
}

TEST_F(Result, GivesEachSideItsOwnFigures) {
    // The captain faces the six dots, and the end of the over then leaves him at the other end for
    // the two wickets and the six: nine balls, or 1.3 overs.
    const MatchEndData& result = playMatch(UserBowlsFirst, {W, 4}, {0, 0, 0, 0, 0, 0, W, W, 6});
    EXPECT_EQ(std::tuple(result.getInningsTotalOfOppositionTeam(), result.getWicketsLostByOppositionTeam(),
                         result.getOversPlayedByAITeam()),
              std::tuple(4, 1, "5"));
    EXPECT_EQ(std::tuple(result.getInningsTotalOfUserTeam(), result.getWicketsLostByUserTeam(),
                         result.getOversPlayedByUserTeam()),
              std::tuple(6, 2, "1.3"));
    EXPECT_EQ(result.getBallsFacedByCaptain(home->getTeamCaptain()), 6);
}

TEST_F(Result, ALoserIsManOfTheMatchOnlyWithElevenPointsMore) {
    // H0 and H1 make 14 points each, a six counting 7, and the captain wins that tie.
    const std::vector<int> winners{6, 6, 0, 0, 0, 0, 6, 6, 0, 0, 0, 0};
    EXPECT_EQ(idOf(playMatch(UserBatsFirst, winners, {6, 6, 6, 3}).getManOfTheMatch()), "H0");
    // Three sixes give A0 21 points, so his last ball decides whether he reaches 25, eleven past
    // the 14 of H0. His side loses both times, with 21 and 22 runs against 24.
    EXPECT_EQ(idOf(playMatch(UserBatsFirst, winners, {6, 6, 6, 4}).getManOfTheMatch()), "A0");
    EXPECT_EQ(playMatch(UserBatsFirst, {4}, {W, W}).getManOfTheMatch()->getMatchPoints(), 30);
}

TEST_F(Result, ReportsTheCaptainsDeedsToTheGoals) {
    struct Case {
        std::vector<int> batting, bowling;
        /// Otherwise the five at the bottom of the order bowl.
        bool captainOpensTheBowling;
        std::vector<std::string> goals;
    };
    // The single changes ends and the end of the over changes them back, so the captain faces
    // every ball: 31 runs an over, 124 in four.
    const std::vector<int> keepStrike{6, 6, 6, 6, 6, 1};
    const Case cases[] = {
        {{W, 4}, {}, false, {"owner23", "bookmaker5"}},
        {keepStrike, {}, false, {"owner23"}},
        {keepStrike + keepStrike + keepStrike + keepStrike,
         {},
         false,
         {"owner23", "bookmaker1", "bookmaker3", "bookmaker7"}},
        {keepStrike, {W, 0, 0, 0, 0, 0}, true, {"owner23", "bookmaker9"}},
        {keepStrike, {0, 0, 0, 0, 0, 1}, true, {"owner23"}},
    };
    for (const Case& test : cases) {
        // Set for each case, since the same captain plays them all and a 6 would otherwise carry
        // over.
        home->getTeamCaptain()->setBowlingSkill(test.captainOpensTheBowling ? 6 : 5);
        playMatch(UserBatsFirst, test.batting, test.bowling);
        EXPECT_THAT(goals, UnorderedElementsAreArray(test.goals));
    }
}

TEST_F(Result, AWhollyFastTrackedMatchIsTheOwnersGoal) {
    start();
    for (int inningsLeft = 2; inningsLeft > 0; --inningsLeft) {
        // The mode must be in force before the over is reported, or the over would not count as
        // fast-tracked.
        controller().setInningsType(innings_type::Simulated);
        events().dispatch(MatchEvent::kOverCompleted);
        playInnings({});
        events().dispatch(MatchEvent::kInningsEndScorecardDisplayed);
    }
    controller().dispatchMatchEndEvent();
    EXPECT_THAT(goals, testing::Contains("owner6"));
    EXPECT_THAT(goals, testing::Not(testing::Contains("owner23")));
}

TEST_F(Result, AForfeitClearsItsOwnCountsThoughOtherMatchesFollowAtOnce) {
    const Ref<MatchStartData> forfeited = start();
    events().dispatch(MatchEvent::kOverCompleted);
    // This runs inside the forfeit's own announcement, so another match is already current when
    // the forfeit goes on. Clearing the current match's counts, and not those of the forfeited
    // one, would wipe out the 7.
    listen(EventName::kForfeitMatch, [this] { start(ComputerMatch)->getProgress().m_overs.m_iBattingPlay = 7; });
    controller().dispatchMatchForfeitEvent();

    EXPECT_FALSE(results.front()->didUserTeamWin());
    EXPECT_EQ(results.front()->getManOfTheMatch(), nullptr);
    EXPECT_EQ(forfeited->getProgress().m_overs, PlayModeOvers{});
    EXPECT_EQ(match->getProgress().m_overs.m_iBattingPlay, 7);
}
