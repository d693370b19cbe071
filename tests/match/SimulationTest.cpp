/*
 * Plays matches that the computer decides, in whole or in part, and holds their figures against
 * one another. A computer match runs to its end within the start event, so its result can be read
 * without running a frame. The scripted openings of the first run are checked by the score and
 * balls left to the user, after the first-run controller has been moved to the stage in question.
 */
#include "match/MatchTest.h"

using namespace engine;
using Simulation = MatchTest;

namespace {

// Adds up the batsmen's and the bowlers' own figures as runs, balls and wickets and expects both
// to equal the innings totals, so every run and wicket has to be credited to a bowler. The
// ball-by-ball record must give the same runs and wickets. A failed assertion leaves only this
// function, not the test that called it.
void expectBooksBalance(const MOXInningsData& innings, const Team& batting, const Team& bowling) {
    std::array<int, 3> batsmen{}, bowlers{};
    for (const Player* player : batting.getPlayersList()) {
        const BatsmanStats& figures = *player->getBatsmanStats();
        batsmen[0] += figures.getRunsScored();
        batsmen[1] += figures.getBallsFaced();
        batsmen[2] += figures.getCurrentBatsmanState() == BatsmanState::Out;
    }
    for (const Player* player : bowling.getPlayersList()) {
        const BowlerStats& figures = *player->getBowlerStats();
        bowlers[0] += figures.getRunsConceded();
        bowlers[1] += figures.getTotalBallsBowled();
        bowlers[2] += figures.getWicketsTaken();
    }
    const std::array total{innings.getInningsScore(), innings.getBallsPlayed(), innings.getWicketsFallen()};
    ASSERT_EQ(batsmen, total);
    ASSERT_EQ(bowlers, total);
    ASSERT_EQ(OverSummary::of(innings.getBallByBallOversData()), (OverSummary{total[0], total[2]}));
}

} // namespace

TEST_F(Simulation, ComputerMatchesEndInsideTheStartEventAndTheBooksBalance) {
    // Up to 1000 matches of each length, 3000 in all. HasFailure ends the rounds at the first
    // fault, which would otherwise be repeated many times over.
    for (int overs : {5, 10, 20})
        for (int round = 0; round < 1000 && !HasFailure(); ++round) {
            start(coin_toss_result::ComputerMatch, overs);
            ASSERT_EQ(results.size(), 1U);
            const MOXInningsData& first = *match->getFirstInningsData();
            const MOXInningsData& second = *match->getSecondInningsData();
            expectBooksBalance(first, *match->getUserTeam(), *match->getOppositionTeam());
            expectBooksBalance(second, *match->getOppositionTeam(), *match->getUserTeam());
            EXPECT_TRUE(first.getBallsPlayed() == overs * kBallsPerOver || first.getWicketsFallen() == 10);
            // The chase stops once it passes the first score, so with 100 to pass the most it can
            // reach is 106, by a six hit from 100.
            EXPECT_LE(second.getInningsScore(), first.getInningsScore() + 6);
            // A level score counts as a win for the user's team, which batted first here.
            EXPECT_EQ(results[0]->didUserTeamWin(), first.getInningsScore() >= second.getInningsScore());
            // Emptied so that the next round again finds exactly one result; the pool is drained
            // so that temporary objects do not pile up over the rounds.
            results.clear();
            drainReleasePool();
        }
    // With the matches over, a request to save leaves no partial match behind.
    events().dispatch(EventName::kSaveMatchData);
    runFrames(1);
    EXPECT_EQ(savedMatch(), nullptr);
    EXPECT_NE(scene()->name(), "match");
    EXPECT_THAT(goals, testing::IsEmpty());
}

TEST_F(Simulation, TheTutorialLeavesTenToWinFromTwoBalls) {
    firstRun().userTeamSelected();
    start(coin_toss_result::UserBowlsFirst);
    const MOXInningsData& first = *match->getFirstInningsData();
    // The target is 45 + 1 = 46. With 36 made from 28 of the 30 balls, 10 are needed from the last
    // 2.
    EXPECT_EQ(std::pair(first.getInningsScore(), first.getWicketsFallen()), std::pair(45, 2));
    EXPECT_EQ(std::tuple(innings().getInningsScore(), innings().getWicketsFallen(), innings().getBallsPlayed()),
              std::tuple(36, 2, 28));
    EXPECT_TRUE(controller().getIsTutorialMode());
    EXPECT_TRUE(controller().isUserBatting());

    events().dispatch(EventName::kSaveMatchData);
    EXPECT_EQ(savedMatch(), nullptr) << "the first run is never saved";
}

TEST_F(Simulation, TheNextTwoMatchesOpenWithAScriptedCollapse) {
    firstRun().firstMatchPlayed();
    start(coin_toss_result::UserBowlsFirst);
    // A target of 15 means 14 all told in the first innings, from 28 balls, or 4.4 overs.
    EXPECT_EQ(controller().getTargetScore(), 15);
    EXPECT_EQ(match->getFirstInningsData()->getBallsPlayed(), 28);
    EXPECT_EQ(controller().getInningsType(), innings_type::Manual);

    firstRun().secondMatchPlayed();
    start(coin_toss_result::UserBowlsFirst);
    // The innings made 38. Four overs of 8 for 2 account for 32 runs and 8 wickets, which leaves 6
    // runs and the last 2 wickets in the unfinished fifth.
    EXPECT_EQ(controller().getTargetScore(), 39);
    // All out at 4.4: only the four overs completed are summarised.
    EXPECT_EQ(match->getFirstInningsData()->getAllOversData(), std::vector(4, OverSummary{8, 2}));
}
