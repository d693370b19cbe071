/*
 * Plays seasons match by match and checks the table, the knock-out results, the match events and
 * the saves. The fixture holds one game, and launch() throws it away and builds another from
 * whatever was saved, so a relaunch in mid-test shows what survives a restart. A parameterised
 * test runs whole seasons to a table of endings, while the others pin single rules such as
 * entering a result once, resuming a match or coping with damaged data.
 */
#include "data/goals/GoalIds.h"
#include "data/models/MOXSeasonHomePresentationModel.h"
#include "data/records/MOXPostDivisionData.h"
#include "engine/base/SaveQueue.h"
#include "season/MatchPredictionManager.h"
#include "support/DamagedSaves.h"
#include "support/EngineTest.h"
#include "support/HeadlessSeason.h"

using namespace engine;

namespace {

constexpr int kMidLevel = 6;

class Season : public EngineTest {
protected:
    // Destroys the old game and drains its pending releases before the next one is built, so the
    // two don't overlap. The level counts for a new career; with saves present the saved one wins,
    // so a season begun at level 15 can relaunch with the default and still end as a top-division
    // title.
    void launch(int level = kMidLevel) {
        game.reset();
        drainReleasePool();
        game.emplace(level);
        ASSERT_TRUE(game->ready);
    }

    void playPool(bool userWins) {
        while (game->stage() == DivisionState::Pool) game->play(userWins);
    }

    // Sums the points of the whole table. A pool win is worth 3, so the total tells how many pool
    // results have been entered.
    int pointsInTable() {
        int points = 0;
        for (const auto& team : game->division.getLeagueRankingList()) points += team->getDivisionPoints();
        return points;
    }

    std::optional<HeadlessSeason> game;
    std::vector<std::string> feats;
    // Members are destroyed in reverse order, so the listener goes before the list it writes to.
    // The list belongs to the fixture and keeps what was heard across relaunches.
    Subscription bookmaker =
        events().listen(EventName::kBookmakerGoal, [this](Object* id) { feats.push_back(textOf(id)); });
};

// One way for a season to end. winsKnockouts has one entry for each knock-out match, and its size
// also goes into the expected match count; with forfeitsLast the last value isn't read, but the
// entry must still be there.
struct Ending {
    const char* name;
    int level;
    bool winsPool;
    std::vector<bool> winsKnockouts;
    SeasonResult season;
    DivisionResult division;
    const char* captainsResult;
    bool forfeitsLast = false; ///< Gives up the last knock-out match instead of playing it.
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class WholeSeason : public Season, public testing::WithParamInterface<Ending> {};

TEST_P(WholeSeason, EndsAsTheResultsDecide) {
    const Ending& ending = GetParam();
    launch(ending.level);
    const int poolMatches = game->division.getSeasonHomeModel()->getTotalPoolMatches();
    playPool(ending.winsPool);
    ASSERT_EQ(std::ssize(game->postMatchScreens), poolMatches);
    EXPECT_EQ(game->postMatchScreens.back()->getMatchNumber(), poolMatches);

    for (std::size_t match = 0; match < ending.winsKnockouts.size(); ++match) {
        EXPECT_EQ(game->division.getPostDivisionData(), nullptr);
        launch(); // every stage can be entered from the saves
        ASSERT_NE(game->division.getOppositionTeam(), nullptr);
        if (ending.forfeitsLast && match + 1 == ending.winsKnockouts.size())
            game->forfeit();
        else
            game->play(ending.winsKnockouts[match]);
        EXPECT_EQ(game->postMatchScreens.size(), 1U);
    }
    launch();
    ASSERT_EQ(game->stage(), DivisionState::SeasonOver);
    const MOXPostDivisionData* outcome = game->division.getPostDivisionData();
    EXPECT_EQ(outcome->getSeasonResult(), ending.season);
    EXPECT_EQ(outcome->getDivisionResult(), ending.division);
    EXPECT_FALSE(outcome->getPromotedTeamID().empty());
    EXPECT_NE(outcome->getPromotedTeamID(), outcome->getRelegatedTeamID());

    const auto teamCount = std::ssize(outcome->getPreviousSeasonsTeamsList());
    // Each match is shared by two teams: with 8 teams playing 7 pool matches each there would be 8
    // * 7 / 2 = 28 matches and 84 points in the table.
    EXPECT_EQ(pointsInTable(), 3 * teamCount * poolMatches / 2) << "only pool wins count";
    const auto played = poolMatches + std::ssize(ending.winsKnockouts);
    EXPECT_EQ(game->userTeam()->getMatchesPlayed(), played);
    const SeasonStatsModel* captain = game->captain()->getPlayerStatsForDivision();
    // forfeitsLast counts as 0 or 1 here. After a forfeited final the team has poolMatches + 2
    // matches to its name, yet the captain has runs from one fewer.
    EXPECT_EQ(captain->getRunsScoredInSeason(), (played - ending.forfeitsLast) * HeadlessSeason::kUserRuns)
        << "a forfeit counts for nobody of the player's team";
    EXPECT_EQ(captain->getSeasonResult(), ending.captainsResult);
    EXPECT_EQ(std::ranges::count(feats, GoalId::kFinalLost), ending.season == SeasonResult::RunnersUp);
    EXPECT_EQ(std::ranges::count(feats, GoalId::kTopDivisionWon),
              ending.level == 15 && ending.season == SeasonResult::Champions);
}

// Losing the pool leads to a single relegation match, which decides between Relegation and
// Relegated, except at level 1, where one win after a lost pool already makes a champion. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , WholeSeason,
    testing::Values(
        Ending{"Promoted", kMidLevel, true, {true, true}, SeasonResult::Champions, DivisionResult::Promoted, "winner"},
        Ending{"RunnersUp",
               kMidLevel,
               true,
               {true, false},
               SeasonResult::RunnersUp,
               DivisionResult::NotChanged,
               "runner_up"},
        Ending{"SemiFinalLost",
               kMidLevel,
               true,
               {false},
               SeasonResult::SemiFinals,
               DivisionResult::NotChanged,
               "semi_final"},
        Ending{"StaysUp", 15, false, {true}, SeasonResult::Relegation, DivisionResult::NotChanged, ""},
        Ending{"Relegated", kMidLevel, false, {false}, SeasonResult::Relegated, DivisionResult::Relegated, ""},
        Ending{"TopDivisionWon", 15, true, {true, true}, SeasonResult::Champions, DivisionResult::Promoted, "winner"},
        Ending{"FinalWithoutSemis", 1, false, {true}, SeasonResult::Champions, DivisionResult::Promoted, "winner"},
        Ending{"FinalForfeited",
               kMidLevel,
               true,
               {true, false},
               SeasonResult::RunnersUp,
               DivisionResult::NotChanged,
               "runner_up",
               true},
        Ending{"SemiFinalForfeited",
               kMidLevel,
               true,
               {false},
               SeasonResult::SemiFinals,
               DivisionResult::NotChanged,
               "semi_final",
               true},
        Ending{"RelegationMatchForfeited",
               kMidLevel,
               false,
               {false},
               SeasonResult::Relegated,
               DivisionResult::Relegated,
               "",
               true}),
    [](const auto& info) { return info.param.name; });

TEST_F(Season, HomeShowsTheSemiFinalsButOnlyThePlayersOwnFinal) {
    launch();
    // A reference to the game's own model, so each check reads the state after the latest match; a
    // relaunch would leave it dangling. The pool winner stands first and meets the fourth, index
    // 3, in the semi-final.
    const auto& home = *game->division.getSeasonHomeModel();
    EXPECT_EQ(home.getTeam1SemiFinal1(), "");
    playPool(true);
    EXPECT_EQ(home.getTeamsArray().front(), game->userTeam());
    EXPECT_THAT(home.getTeam1SemiFinal1(), testing::StartsWith(home.getUserTeamName()));
    EXPECT_THAT(home.getTeam2SemiFinal1(), testing::StartsWith(home.getNextOpponent()));
    EXPECT_EQ(game->division.getOppositionTeam(), home.getTeamsArray()[3]);
    EXPECT_EQ(home.getTeam1Final(), "");

    game->play(true);
    EXPECT_EQ(home.getTeam1FinalColor(), game->userTeam()->getCap());
    EXPECT_EQ(home.getTeam1Relegation(), "");
}

TEST_F(Season, TeamsLevelOnPointsKeepTheirOrderThroughARestart) {
    const auto table = [this] {
        std::string ids;
        for (const auto& team : game->division.getLeagueRankingList()) ids += team->getTeamId() + " ";
        return ids;
    };
    launch();
    for (bool wins = false; game->stage() == DivisionState::Pool; wins = !wins) {
        game->play(wins);
        const std::string before = table();
        launch();
        EXPECT_EQ(table(), before);
    }
}

TEST_F(Season, AResultIsEnteredOnlyOnce) {
    launch();
    // endMatch() stops short of entering the result; updateDivisionAfterMatchEnd() enters it, and
    // the second call must find nothing left to do.
    game->endMatch(true);
    EXPECT_EQ(game->animations.size(), 1U);
    EXPECT_EQ(pointsInTable(), 0) << "a rematch can still be bought";
    game->division.updateDivisionAfterMatchEnd();
    game->division.updateDivisionAfterMatchEnd();
    EXPECT_EQ(game->userTeam()->getDivisionPoints(), 3);
    EXPECT_EQ(game->postMatchScreens.size(), 1U);
}

TEST_F(Season, ForfeitingARematchPaysNothingForTheFirstAttempt) {
    launch();
    CTeamData* opponent = game->division.getOppositionTeam();
    game->endMatch(false);
    ASSERT_NE(readSave(FileName::kMatchRewards), "");
    game->forfeit();

    // A forfeit still adds one post-match entry, but without a match behind it. Energy is paid
    // twice, for the finished attempt and for the rematch that was given up.
    EXPECT_THAT(game->postMatchScreens, testing::ElementsAre(nullptr));
    EXPECT_EQ(readSave(FileName::kMatchRewards), "");
    EXPECT_EQ(game->energyCharges, 2);
    EXPECT_GE(opponent->getDivisionPoints(), 3);
    EXPECT_EQ(game->userTeam()->getDivisionPoints(), 0);
    EXPECT_EQ(game->captain()->getPlayerStatsForDivision()->getMatchesPlayedInSeason(), 0);
}

TEST_F(Season, TheFirstRunsScriptedMatchesAreShortButAResumedMatchIsNot) {
    launch();
    const int divisionOvers = game->season->getActiveDivisionData()->getDivisionStaticData()->getTotalOvers();
    // If the division itself played 5 overs, the scripted and the normal length couldn't be told
    // apart.
    ASSERT_NE(divisionOvers, 5);
    int overs = 0;
    const Subscription started = events().listen(
        EventName::kStartMatch, [&](Object* match) { overs = cast<MatchStartData>(match)->getNumOversInInnings(); });
    MOXFirstRunProcessController& firstRun = *KZCommonController::getInstance()->getFirstRunProcessController();
    const std::pair<void (MOXFirstRunProcessController::*)(), int> stages[]{
        {&MOXFirstRunProcessController::userTeamSelected, 5},
        {&MOXFirstRunProcessController::firstMatchPlayed, 5},
        {&MOXFirstRunProcessController::secondMatchPlayed, 5},
        {&MOXFirstRunProcessController::thirdMatchPlayed, divisionOvers},
        {&MOXFirstRunProcessController::firstRunEnded, divisionOvers}};
    for (const auto& [enter, expected] : stages) {
        (firstRun.*enter)();
        ASSERT_TRUE(game->division.dispatchMatchStartEvent(coin_toss_result::UserBatsFirst, false));
        EXPECT_EQ(overs, expected) << static_cast<int>(firstRun.getFirstRunState());
    }

    // Goes back to a stage that gave 5 overs, so a resumed match with the division's overs shows
    // that the script leaves it alone.
    firstRun.firstMatchPlayed();
    saveAsJson(game->finishedMatch(true)->toPartialMatchDictionary(), FileName::kPartialMatchData);
    // The last stage left the division's overs in here, so without this reset the final check
    // could pass on a stale value.
    overs = 0;
    const Subscription resumed = events().listen(
        EventName::kResumeMatch, [&](Object* match) { overs = cast<MatchStartData>(match)->getNumOversInInnings(); });
    ASSERT_TRUE(game->division.dispatchMatchStartEvent(coin_toss_result::UserBatsFirst, true));
    EXPECT_EQ(overs, divisionOvers);
}

TEST_F(Season, AMatchThatEndsAgainAfterAKillCostsEnergyOnce) {
    launch();
    saveAsJson(game->finishedMatch(true)->toPartialMatchDictionary(), FileName::kPartialMatchData);
    // energyCharges starts from zero with each launch. The saved match is already finished, so
    // resuming ends it at once; the first launch pays and the later two must find it paid.
    for (const int charges : {1, 0, 0}) {
        launch();
        ASSERT_TRUE(game->division.dispatchMatchStartEvent(coin_toss_result::UserBatsFirst, true));
        EXPECT_EQ(game->animations.size(), 1U);
        EXPECT_EQ(game->energyCharges, charges);
    }
}

TEST_F(Season, NothingIsResumedFromATossOrADamagedFile) {
    launch();
    writeSave(FileName::kPartialMatchData, R"({"coin_toss_data": "user_won_toss"})");
    EXPECT_FALSE(game->division.dispatchMatchStartEvent(coin_toss_result::UserBatsFirst, true));
    EXPECT_NE(readSave(FileName::kPartialMatchData), "") << "the toss is reopened from it";

    writeSave(FileName::kPartialMatchData, R"({"match_phase": "first_inn)");
    EXPECT_FALSE(game->division.dispatchMatchStartEvent(coin_toss_result::UserBatsFirst, true));
    EXPECT_EQ(readSave(FileName::kPartialMatchData), "");
}

TEST_F(Season, TheWholeRoundIsSavedBeforeThePostMatchScreens) {
    launch();
    writeSave(FileName::kPartialMatchData, "{}");
    game->endMatch(true);
    // Earlier writes must be finished before the hook goes in, or they would be recorded as part
    // of this round.
    finishSaving();
    // The writer's steps, which only it touches until it is done.
    std::vector<std::string> touched;
    files().setStepHook([&](FileStep, const auto& file) {
        touched.push_back(file.filename());
        return true;
    });
    // Holding the writer keeps the queue from draining, so isBehind() can show that the save was
    // handed over but not yet written when the screens opened.
    saveQueue().hold(true);
    game->division.updateDivisionAfterMatchEnd();
    // The post-match screens open with the whole round, computer matches and all, handed to the writer as one.
    EXPECT_FALSE(game->postMatchScreens.empty());
    EXPECT_TRUE(saveQueue().isBehind());
    finishSaving();
    files().setStepHook(nullptr);
    ASSERT_FALSE(touched.empty());
    EXPECT_TRUE(touched.front().ends_with(".pending")) << touched.front();
    // One mark for all of it: the season, the teams and the profile.
    const auto mark = std::ranges::find(touched, "saveInProgress.json.tmp");
    // The search ends at mark, so getting mark back means the file wasn't staged before it. These
    // three files must be staged ahead of the mark, and nothing may be staged after it.
    for (const char* save : {"activeTeamsData.json.pending", "divisionActive.json.pending", "userData.json.pending"})
        EXPECT_NE(std::find(touched.begin(), mark, save), mark) << save;
    EXPECT_FALSE(std::any_of(mark, touched.end(), [](const std::string& file) { return file.ends_with(".pending"); }));

    const int points = pointsInTable();
    launch();
    EXPECT_EQ(pointsInTable(), points);
    EXPECT_EQ(game->profile()->getPoolMatchesPlayed(), 1);
    EXPECT_EQ(readSave(FileName::kPartialMatchData), "");
}

TEST_F(Season, ALaunchCatchesUpOnComputerMatchesQuietly) {
    launch();
    // Writes a win for the user's team straight into the first fixture, as if the game had stopped
    // before the computer's matches of that round; the next launch has to play them without
    // opening a screen.
    Fixture(game->season->getActiveDivisionData()->getPoolMatchupsList()->get<Dictionary>(0))
        .setWinnerId(game->userTeam()->getTeamId());
    game->season->saveActiveDivisionData();
    launch();
    EXPECT_GT(pointsInTable(), 0);
    EXPECT_NE(game->division.getOppositionTeam(), nullptr);
    EXPECT_TRUE(game->postMatchScreens.empty());
}

TEST_F(Season, DamagedFixturesStopTheSeasonWithoutHanging) {
    launch();
    // Damages the second fixture, so the first match can be played and the failure comes when the
    // next one is set up. The relaunch below builds HeadlessSeason directly, since launch()
    // insists on a ready game.
    game->season->getActiveDivisionData()->getPoolMatchupsList()->get<Dictionary>(1)->setText("team1_id", "nobody");
    game->play(true);
    EXPECT_TRUE(logged("failed to setup the teams for the next pool match"));
    game.reset();
    EXPECT_FALSE(HeadlessSeason(kMidLevel).ready);
}

TEST_F(Season, NoDamageToASemiFinalTripsTheKnockouts) {
    launch(2);
    playPool(true);
    const Ref<Dictionary> saved = convertJsonStringToDictionary(readSave(FileName::kDivisionActive));
    Dictionary& knockouts = *saved->dictionary("ko_matchups");
    game.reset();
    forEachDamagedForm(getStyledJsonStringForData(knockouts.find("semi_final1")), [&](const std::string& damaged) {
        knockouts.set("semi_final1", convertJsonStringToDictionary(damaged));
        saveAsJson(saved, FileName::kDivisionActive);
        HeadlessSeason relaunched(2);
        // Refusing to start is an accepted outcome; a game that does start must get through the
        // match and the result without crashing, which is the whole check.
        if (!relaunched.ready) return;
        if (relaunched.division.getOppositionTeam()) relaunched.play(false);
        relaunched.division.getPostDivisionData();
    });
}

TEST_F(Season, AStarWinsARaceOnlyWithHisOwnTeam) {
    launch(15);
    std::map<std::string, bool> won;
    const auto lines = events().listen(EventName::kAllStarsGoal, [&](Object* line) {
        won.try_emplace(cast<Dictionary>(line)->text("playerId"), cast<Dictionary>(line)->flag("wins"));
    });
    const PlayerList opponents = game->division.getOppositionTeam()->getAllPlayersList();
    const auto star = std::ranges::find_if(opponents, &CPlayerData::getIsAllStarPlayer);
    ASSERT_NE(star, opponents.end());
    game->play(true);
    EXPECT_TRUE(won.at(game->captain()->getPlayerID()));
    EXPECT_FALSE(won.at((*star)->getPlayerID()));
}

TEST_F(Season, ThePredictorPlaysItsMatchesOutsideTheSeason) {
    launch();
    constexpr float kAverage = MatchPredictionManager::kUnknownRate;
    EXPECT_EQ(game->division.getBattingTeamWinningChances(true, kAverage, kAverage),
              MatchPredictionManager::kUnknownChance);

    int matches = 0, endings = 0;
    const auto started = events().listen(EventName::kStartMatch, [&] { ++matches; });
    const auto ended = events().listen(EventName::kMatchSimulationEnded, [&] { ++endings; });
    game->division.startSimulationForMatchPrediction();
    EXPECT_EQ(matches, 0);
    // Starting the simulation plays nothing yet; the 70 matches run within the next two frames,
    // end with a single event and leave the table untouched.
    runFrames(2);
    EXPECT_EQ(matches, 70);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(pointsInTable(), 0);

    const int chance = game->division.getBattingTeamWinningChances(true, kAverage, kAverage);
    EXPECT_THAT(chance, testing::AllOf(testing::Gt(10), testing::Lt(90)));
    launch();
    EXPECT_NEAR(game->division.getBattingTeamWinningChances(false, kAverage, kAverage), 100 - chance, 1);
    // With these rates the share decides: 12 v 4 gives 12 / 16 = 75. Equal rates give 50, even 0 v
    // 0 where the share has no value, and 30 v 36.5 gives 0 although the share would be about 45.
    for (const auto& [batting, other, expected] : {std::tuple{8.0F, 8.0F, 50}, {12, 4, 75}, {30, 36.5, 0}, {0, 0, 50}})
        EXPECT_EQ(game->division.getBattingTeamWinningChances(true, batting, other), expected)
            << batting << " v " << other;
}

} // namespace
