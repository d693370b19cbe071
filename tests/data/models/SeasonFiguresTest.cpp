/*
 * Checks what a season's figures add up to: the ranked lists of MOXSeasonRankingsData and the
 * career totals of MOXCaptainCareerStatsModel. The fixture gives twelve players empty season
 * stats, and the tests write straight into those objects. After such changes updateData has to run
 * before the lists are read again.
 */
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

namespace {

class SeasonFigures : public EngineTest {
protected:
    SeasonFigures() {
        for (char id = 'a'; id <= 'l'; ++id) {
            players.emplace_back(makePlayer({id}));
            players.back()->setupSeasonStatsObject("division", "logo", "team");
        }
    }

    SeasonStatsModel& seasonOf(char id) const { return *players[id - 'a']->getPlayerStatsForDivision(); }

    PlayerList players;
};

TEST_F(SeasonFigures, LeaderboardsBreakTiesAndOtherwiseKeepTheirOrder) {
    MOXSeasonRankingsData rankings(&players, players.back());
    EXPECT_EQ(idsOf(rankings.getMostRunsList()), "abcdefghij");
    EXPECT_EQ(seasonOf('l').getMostRunsRank(), 0);

    for (const char id : {'c', 'k', 'l'}) {
        seasonOf(id).incrementMatchPointsEarnedInSeason(40);
        seasonOf(id).incrementRunsScoredInSeason(30);
        seasonOf(id).incrementWicketsTakenInSeason(2);
    }
    seasonOf('k').incrementManOfMatchAwardsWonInSeason();
    seasonOf('c').incrementMatchesPlayedInSeason();
    seasonOf('c').incrementBallsFacedInSeason(20);
    seasonOf('k').incrementBallsFacedInSeason(10);
    seasonOf('k').incrementBallsBowledInSeason(6);
    rankings.updateData();
    // Three players tie on points, runs and wickets. k leads here through his award. For runs,
    // fewer balls faced win: l with 0, k with 10, c with 20. For wickets, k's 6 balls bowled put
    // him behind c and l, who keep their order.
    EXPECT_EQ(idsOf(rankings.getManOfTheSeasonList()), "klcabdefgh");
    EXPECT_EQ(idsOf(rankings.getMostRunsList()), "lkcabdefgh");
    // Nobody has hit a six, yet c and k, the two who faced balls, drop out of the ten and let l
    // in.
    EXPECT_EQ(idsOf(rankings.getMostSixesList()), "abdefghijl");
    EXPECT_EQ(idsOf(rankings.getMostWicketsList()), "clkabdefgh");
    EXPECT_EQ(seasonOf('l').getPlayerOfSeasonRank(), 2);
    EXPECT_EQ(seasonOf('l').getMostRunsRank(), 1);
    EXPECT_EQ(seasonOf('l').getMostSixesRank(), 10);

    // The rankings hold the list's address, so a player appended later is seen at the next update.
    players.emplace_back(makePlayer("S"));
    players.back()->setupSeasonStatsObject("division", "logo", "team");
    players.back()->getPlayerStatsForDivision()->incrementSixesHitInSeason(1);
    rankings.updateData();
    EXPECT_EQ(idsOf(rankings.getMostSixesList()), "Sabdefghij") << "a late signing is ranked too";
}

TEST_F(SeasonFigures, ACareerCountsTheRunningSeasonsFiguresButNotItsHonours) {
    for (auto [id, runs, wickets, conceded] : {std::tuple{'a', 100, 3, 20}, {'b', 99, 3, 18}, {'c', 120, 2, 1}}) {
        SeasonStatsModel& season = seasonOf(id);
        season.incrementRunsScoredInSeason(runs);
        season.setHighestScoreInSeason(runs);
        season.updateBestBowlingStats(wickets, conceded);
        season.setSeasonResult(id == 'a' ? "runner_up" : "winner");
        season.setMostRunsRank(1);
        season.setMostSixesRank(2);
    }
    // Past seasons a and b plus c's running one give 100 + 99 + 120 = 319 runs, 99 being no
    // century. Three wickets for 18 beat three for 20 and two for 1. c's win and first rank stay
    // out, leaving b's trophy.
    const auto* career = MOXCaptainCareerStatsModel::create({&seasonOf('a'), &seasonOf('b')}, players[2]);
    EXPECT_EQ(career->getRunsScored(), 319);
    EXPECT_EQ(career->getCenturiesScored(), 2);
    EXPECT_EQ(career->getHighestScore(), 120);
    EXPECT_EQ(career->getBestBowlingWickets(), 3);
    EXPECT_EQ(career->getBestBowlingRunsConceded(), 18);
    EXPECT_EQ(career->getNumberOfTrophies(), 1);
    EXPECT_EQ(career->getMostRunsAwards(), 2);
    EXPECT_EQ(career->getMostSixesAwards(), 0);
}

} // namespace
