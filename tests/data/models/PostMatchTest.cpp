/*
 * Checks what is shown and saved once a match is over: the best players, the closing animation,
 * the condensed match and the rewards. The fixture builds a match from two teams of eleven and
 * writes the figures straight into the players and innings, with no play simulated. The summary
 * model is then created from that match together with the packaged reward and staff tables.
 * Creating it can also write the rewards to disk, depending on how far the first run has come.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/models/MOXScorecardPresentationModel.h"
#include "data/models/TopPerformers.h"
#include "data/staff/MOXStaffData.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "match/records/MatchEndData.h"
#include "match/records/MatchStartData.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using enum BatsmanState;

namespace {

/// A match of "home" (the user), batting first, against "away", whose figures each test writes by hand.
class PostMatch : public EngineTest {
protected:
    static CTeamData* eleven(const char* id) { return makeTeam(id, std::vector<std::pair<int, int>>(11, {1, 1})); }

    MatchStartData* newMatch() const {
        return MatchStartData::create(eleven("home"), eleven("away"), coin_toss_result::UserBatsFirst, {}, help,
                                      engine::Dictionary::create(), 20);
    }

    static void bat(Player* player, int runs, BatsmanState state) {
        player->getBatsmanStats()->updateRunsScored(runs);
        player->getBatsmanStats()->updateBatsmanState(state);
    }

    // Wickets are added one at a time, but the runs in one go. A single delivery is counted
    // however long the spell is, so even 0 for 0 belongs to a man who has bowled.
    static void bowl(Player* player, int wickets, int runs) {
        for (int i = 0; i < wickets; ++i) player->getBowlerStats()->updateWicketsTaken();
        player->getBowlerStats()->updateRunsConceded(runs);
        player->getBowlerStats()->updateDeliveriesBowled();
    }

    // Writes the best and the second best as one string, with "-" for an empty place, so "a-"
    // means that only one player qualified.
    static std::string idsOf(const TopTwo& top) {
        const auto id = [](const Player* player) { return player ? player->getPlayerDataModel()->getPlayerID() : "-"; };
        return id(top.best) + id(top.second);
    }

    /// The user scores 305 and wins by 300 runs; nobody has bowled for the opposition yet.
    void playOneSidedMatch() {
        // The figures have to agree with each other: 100 and 205 make the innings of 305, the
        // target is one more, and 2 and 3 make the reply of 5 that the home bowler concedes.
        const Team* home = match->getUserTeam();
        bat(home->getPlayerAt(0), 100, Out);
        bat(home->getPlayerAt(1), 205, Striker);
        home->getPlayerAt(1)->getBatsmanStats()->updateSixesHit();
        bowl(home->getPlayerAt(10), 2, 5);
        for (int i = 0; i < 2; ++i) bat(match->getOppositionTeam()->getPlayerAt(i), 2 + i, Out);
        match->getFirstInningsData()->updateInningsScore(305);
        match->getSecondInningsData()->setTargetScore(306);
        match->getSecondInningsData()->updateInningsScore(5);
        match->getSecondInningsData()->updateRunningOversBallByBallScoreList(4);
    }

    // Returns null when the match does not yield a sound model, so callers that read from it have
    // to check first.
    MOXPostMatchScreensModel* summarise() const {
        auto* rules = MOXRewardSummaryData::create(parseJSONFileAsDict(FileName::kRewardsSummary));
        auto* staff = MOXStaffData::create(parseJSONFileAsDict(FileName::kStaffData), game.user->getUserStaffData());
        return MOXPostMatchScreensModel::create(MatchEndData::create(false, match), 3, "logo", DivisionState::Pool,
                                                false, rules, staff);
    }

    // The order of these members matters: the help data needs the game's captain, and newMatch
    // reads the help data while the match is being initialised.
    GameData game;
    engine::Ref<MOXHelpHUDData> help = MOXHelpHUDData::create(nullptr, game.captain(), nullptr);
    engine::Ref<MatchStartData> match = newMatch();
};

TEST_F(PostMatch, TheBestBatsmenGoByRunsThenByBeingNotOut) {
    // Players get the ids a, b, c and so on in batting order. In the first case b is ahead of a
    // with the same 45 because he is not out. In the fourth, 9 runs do not help a man who has yet
    // to bat, so 3 and 2 win. In the last, a duck counts as an innings, but a player yet to bat
    // leaves the second place empty.
    const std::vector<std::pair<std::vector<std::pair<int, BatsmanState>>, std::string>> cases{
        {{{45, Out}, {45, Striker}}, "ba"},
        {{{45, Striker}, {45, NonStriker}, {45, Out}}, "ac"},
        {{{50, Out}, {10, Out}, {10, Striker}, {10, NonStriker}}, "ac"},
        {{{1, Out}, {2, Out}, {3, Out}, {9, YetToBat}}, "cb"},
        {{{0, Out}, {0, YetToBat}}, "a-"},
    };
    for (const auto& [innings, expected] : cases) {
        const Team* team = Team::create(eleven("t"));
        int order = 0;
        for (const auto& [runs, state] : innings) bat(team->getPlayerAt(order++), runs, state);
        EXPECT_EQ(idsOf(getTopTwoPerformersWithBat(team->getBatsmenList())), expected);
    }
}

TEST_F(PostMatch, TheBestBowlersGoByWicketsThenByRuns) {
    // Each pair is wickets, then runs conceded. In the second case c leads with 3 wickets despite
    // his 50 runs, and b beats a by 20 runs to 30. In the fourth, 3 for 40 goes ahead of 1 for 5.
    // In the last, b and c are equal and the earlier one is taken.
    const std::vector<std::pair<std::vector<std::pair<int, int>>, std::string>> cases{
        {{{10, 40}}, "a-"},
        {{{2, 30}, {2, 20}, {3, 50}}, "cb"},
        {{{2, 10}, {2, 30}, {2, 20}, {2, 25}}, "ac"},
        {{{3, 10}, {1, 5}, {3, 40}}, "ac"},
        {{{3, 10}, {1, 9}, {1, 9}, {0, 0}}, "ab"},
    };
    for (const auto& [spells, expected] : cases) {
        const Team* team = Team::create(eleven("t"));
        int order = 0;
        for (const auto& [wickets, runs] : spells) bowl(team->getPlayerAt(order++), wickets, runs);
        EXPECT_EQ(idsOf(getTopTwoPerformersWithBall(team->getBatsmenList())), expected);
    }
}

TEST(MatchEndAnimation, FollowsTheStageAndTheResult) {
    using enum animation_type;
    using enum DivisionState;
    // Each row gives the stage, the relegation flag and the level, then the animation for a win, a
    // loss and a tie. A final is a relegation match when the flag is set, and otherwise the level
    // decides: level 15 wins the league, level 1 the final itself.
    for (auto [state, relegation, level, won, lost, tied] :
         {std::tuple{Pool, false, 5, WonMatch, LostPoolMatch, Tied},
          {SemiFinals, false, 5, WonMatch, LostSemiFinal, Tied},
          {Finals, true, 15, WonRelegationMatch, LostRelegationMatch, Tied},
          {Finals, false, 15, WonLeague, LostFinal, Tied},
          {Finals, false, 1, WonFinal, LostFinal, LostFinal}}) {
        EXPECT_EQ(chooseMatchEndAnimation(true, false, state, relegation, level), won);
        EXPECT_EQ(chooseMatchEndAnimation(false, false, state, relegation, level), lost);
        // The winning flag is set here as well, which shows that a tie is decided first. In the
        // final at level 1 a tie counts as a defeat.
        EXPECT_EQ(chooseMatchEndAnimation(true, true, state, relegation, level), tied);
    }
}

TEST_F(PostMatch, CondensesTheMatch) {
    playOneSidedMatch();
    // Completes the figures: until someone has bowled for the opposition, no model can be made.
    bowl(match->getOppositionTeam()->getPlayerAt(10), 1, 305);
    const MOXPostMatchScreensModel* model = summarise();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->didUserWin());
    // Every full hundred counts, so 205 gives two centuries and 100 gives one.
    EXPECT_EQ(model->getCenturiesScoredByUserTeam(), 3);
    EXPECT_EQ(model->getSixesHitByUserTeam(), 1);
    EXPECT_GT(model->getMatchRewardsData()->getMatchFee(), 0);

    const team_match_summary& home = model->getUserSummary();
    EXPECT_EQ(home.name, "HOME\n");
    EXPECT_EQ(home.inningsTotal, 305);
    // The batsman still at the crease is marked as not out by the last field.
    EXPECT_THAT(home.batsmen[0], testing::FieldsAre(testing::_, "b", 205, true));
    // Only one home player bowled, so the second place is filled with a null player, an empty name
    // and -1 for both figures.
    EXPECT_THAT(home.bowlers[1], testing::FieldsAre(testing::IsNull(), "", -1, -1));
    EXPECT_EQ(model->getOppositionSummary().bowlers[0].runsConceded, 305);

    // The scorecard shows the second innings, so the opposition bats. Its running over holds a
    // single score, hence ball number 1.
    const MOXScorecardPresentationModel* chase = model->getScorecardData();
    EXPECT_EQ(chase->getBattingTeam(), match->getOppositionTeam());
    EXPECT_EQ(chase->getBowlingTeam(), match->getUserTeam());
    EXPECT_EQ(chase->getInningsLastBowlNumber(), 1);
}

TEST_F(PostMatch, RewardsAreSavedOnlyAfterTheFirstSeasonAndOnlyForASoundModel) {
    // The shared controller, the same one that the code under test can reach, so changing its
    // stage here changes whether rewards are saved.
    MOXFirstRunProcessController* firstRun = KZCommonController::getInstance()->getFirstRunProcessController();
    playOneSidedMatch();
    firstRun->firstDivisionEnded();
    // The stage already allows saving, but with no opposition bowler there is no model.
    EXPECT_EQ(summarise(), nullptr);

    bowl(match->getOppositionTeam()->getPlayerAt(10), 1, 305);
    firstRun->firstFinalPlayed();
    EXPECT_NE(summarise(), nullptr);
    // The empty save speaks for both calls so far: the one that failed, and the sound one made
    // while the stage did not allow saving.
    EXPECT_EQ(readSave(FileName::kMatchRewards), "");

    firstRun->firstDivisionEnded();
    summarise();
    EXPECT_THAT(readSave(FileName::kMatchRewards), testing::HasSubstr("match_fee"));
}

} // namespace
