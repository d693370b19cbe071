/*
 * Feeds results ball by ball into an innings and checks the figures, strike, batting order, choice
 * of bowlers and events that follow. Most tests use bowl(), which takes a list of results; those
 * that choose players in between update the controller first and the team data second for each
 * ball. Players carry ids by their place in the home team, so H0 opens and H10 is the last. The
 * final test drives the delay utility alone, tick by tick.
 */
#include "match/CDelayUtility.h"
#include "match/MatchTest.h"

using namespace engine;
using Innings = MatchTest;

TEST_F(Innings, KeepsTheFiguresOfEveryBall) {
    start();
    // The first six balls make an over of 12 runs and one wicket; the seventh leaves 2 in the
    // running over, for 14 in all. The opener faces the first two, a four and his dismissal.
    bowl({4, W, 0, 6, 1, 1, 2});

    EXPECT_EQ(innings().getInningsScore(), 14);
    EXPECT_EQ(innings().getBallsPlayed(), 7);
    EXPECT_EQ(innings().getRunningOversBallByBallScores(), std::vector{2});
    EXPECT_EQ(innings().getAllOversData(), (std::vector<OverSummary>{{12, 1}}));
    const BatsmanStats& opener = *match->getUserTeam()->getPlayerAt(0)->getBatsmanStats();
    EXPECT_EQ(std::tuple(opener.getRunsScored(), opener.getBallsFaced(), opener.getFoursHit()), std::tuple(4, 2, 1));
    EXPECT_EQ(opener.getCurrentBatsmanState(), BatsmanState::Out);
    // The last man in the order bowls first. His one dot ball is the 0, as the wicket is not
    // counted among them.
    const BowlerStats& bowler = *match->getOppositionTeam()->getPlayerAt(10)->getBowlerStats();
    EXPECT_EQ(
        std::tuple(bowler.getOversBowled(), bowler.getRunsConceded(), bowler.getWicketsTaken(), bowler.getDotBalls()),
        std::tuple(1, 12, 1, 1));
}

TEST_F(Innings, AMaidenIsSixBallsWithoutARun) {
    start();
    // Wickets do not spoil a maiden, so the first over is one; the single off the twelfth ball
    // spoils the second.
    bowl({0, W, 0, 0, W, 0, 0, 0, 0, 0, 0, 1});
    const Team::Players& bowlers = match->getOppositionTeam()->getSelectedBowlingOrderList();
    EXPECT_EQ(bowlers[0]->getBowlerStats()->getMaidenOversBowled(), 1);
    EXPECT_EQ(bowlers[1]->getBowlerStats()->getMaidenOversBowled(), 0);
}

TEST_F(Innings, ASingleOffTheLastBallKeepsTheStrike) {
    start();
    // The single swaps the batsmen and the end of the over swaps them back, so H0 faces again. The
    // seventh ball takes the check into the new over; after six more dots one over has ended
    // without a run, and H1 is on strike.
    bowl({0, 0, 0, 0, 0, 1, 0});
    EXPECT_EQ(strikerId(), "H0");
    bowl({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(strikerId(), "H1");
}

TEST_F(Innings, AHatTrickIsThreeInARowWithinTheOver) {
    start();
    // The counter starts again after a third wicket, after a ball without one and with a new over:
    // the last two wickets are balls six and seven, so both count 1.
    for (auto [result, counter] : {std::pair{W, 1}, {W, 2}, {W, 3}, {W, 1}, {0, 0}, {W, 1}, {W, 1}}) {
        bowl({result});
        EXPECT_EQ(people().getHatrickCounterValue(), counter) << "ball " << innings().getBallsPlayed();
    }
}

TEST_F(Innings, MilestonesAndPerfectOversAreCelebratedOnlyOnScreen) {
    // References, not copies, so they follow the counters as events arrive.
    const int& fifties = count(MatchEvent::kBatsmanScoredFifty);
    const int& centuries = count(MatchEvent::kBatsmanScoredCentury);
    const int& perfectOvers = count(MatchEvent::kPerfectOverCompleted);
    // The totals run on across both rounds. The manual innings brings them to 3, 2 and 9, and the
    // simulated one must add nothing. The three fifties are 50 and 150 for the first batsman and
    // 50 for the second, with one century for each.
    for (innings_type type : {innings_type::Manual, innings_type::Simulated}) {
        start(coin_toss_result::UserBatsFirst, 10);
        controller().setInningsType(type);
        bowl(times(54, 6)); // 180 for one batsman and 144 for the other
        EXPECT_EQ(std::tuple(fifties, centuries, perfectOvers), std::tuple(3, 2, 9));
    }
}

TEST_F(Innings, ChosenBatsmenMoveUpTheOrder) {
    start();
    people().selectOpeners(5, 2);
    people().selectNextBowler(10);
    // Done by hand instead of through bowl(), so that the new batsman can be chosen after the
    // wicket. Until then H0 is next in, being the first not chosen as an opener.
    controller().updateInningsStats(W);
    people().updateTeamData(W);
    EXPECT_EQ(idOf(match->getUserTeam()->getPlayerAt(people().getCurrentStrikerEndBatsman())), "H0");
    people().selectNewBatsman(9);

    std::string order;
    for (int place = 0; place < 5; ++place) {
        const Player* batsman = match->getUserTeam()->getPlayerAt(place);
        order += idOf(batsman);
        EXPECT_EQ(batsman->getBatsmanStats()->getBatOrder(), place + 1);
    }
    // Each choice moves up and the rest keep their order: H5 and H2 open, H9 comes in third, and
    // H0 and H1 slide down.
    EXPECT_EQ(order, "H5H2H9H0H1");
    EXPECT_EQ(strikerId(), "H9");
}

TEST_F(Innings, NobodyBowlsTwiceRunningOrBeyondHisShare) {
    for (int overs : {3, 5, 10, 20})
        for (auto choose : {&TManager::getNextAIBowlerIndex, &TManager::getNextBowlerIndex}) {
            start(coin_toss_result::UserBowlsFirst, overs);
            for (int over = 0; over < overs; ++over) {
                const int next = (people().*choose)();
                // Checked before the selection, since bowling this over makes him unavailable for
                // the next.
                ASSERT_TRUE(people().isAvailableForBalling(match->getUserTeam()->getPlayerAt(next))) << over;
                people().selectNextBowler(next);
                for (int ball = 0; ball < kBallsPerOver; ++ball) {
                    controller().updateInningsStats(0);
                    people().updateTeamData(0);
                }
            }
            EXPECT_EQ(idOf(match->getUserTeam()->getSelectedBowlingOrderList().front()), "H10");
            // Once all the overs are bowled nobody may be chosen, which the invalid index reports.
            EXPECT_EQ(people().getNextAIBowlerIndex(), kInvalidPlayerIndex);
        }
}

TEST_F(Innings, BowlersRankBySkillAndThenFromTheBottomOfTheOrder) {
    home->getAllPlayers()[2]->setBowlingSkill(9);
    home->getAllPlayers()[10]->setBowlingSkill(1);
    const Team::Players& bowlers = Team::create(home)->getBowlersList();
    // H2 leads with the highest skill and H10 is last with the lowest. The others are equal and
    // rank from the bottom up, so H9 is second and H0 tenth.
    EXPECT_EQ(idOf(bowlers[0]) + idOf(bowlers[1]) + idOf(bowlers[9]) + idOf(bowlers[10]), "H2H9H0H10");
}

TEST_F(Innings, DelaysCountTicksAndCompleteOnce) {
    const int& completed = count(MatchEvent::kDelayCompleted);
    CDelayUtility* delays = CDelayUtility::create(60);
    EXPECT_FALSE(delays->scheduleDelay("wait", 0));
    EXPECT_TRUE(delays->scheduleDelay("wait", 1));
    // The result is false because the name is already taken, yet the new time replaces the old: at
    // 60 ticks a second, 2.5 seconds complete on tick 150 rather than 60.
    EXPECT_FALSE(delays->scheduleDelay("wait", 2.5f));
    for (int tick = 1; tick <= 200; ++tick) {
        delays->updateTicks();
        ASSERT_EQ(completed, tick < 150 ? 0 : 1) << tick;
    }
    // A completed delay keeps its name on the schedule but is no longer active, so further ticks
    // do not complete it again.
    EXPECT_TRUE(delays->isDelayScheduled("wait"));
    EXPECT_FALSE(delays->isDelayActive("wait"));
}
