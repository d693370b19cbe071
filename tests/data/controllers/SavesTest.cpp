/*
 * Plays a short piece of a season, then checks that the six save files hold it exactly, survive a
 * reload, and are either read or left untouched when their content is damaged. The plain tests
 * edit one file by hand and relaunch, while the parameterised one runs through generated damaged
 * forms of each file in turn. They share playALittle, which has to run before a test reads or
 * edits a file, because it puts them on disk. The last two tests turn the same generator on
 * first-run progress, season results and division parameters.
 */
#include <ranges>

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/models/MOXSeasonRankingsData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/RecordFields.h"
#include "data/records/TeamSkills.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "support/DamagedSaves.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using namespace engine;
using namespace FileName;

namespace {

// These belong to the running season, so deleting the active data has to remove these three and
// may leave the others.
constexpr std::array kSeasonFiles{kDivisionActive, kActiveTeamsData, kUserTeam};
// The texts returned by readAll follow this order, so an index into one is an index into the
// other.
constexpr std::array kAllFiles{kUserData, kDivisionData, kTeamData, kDivisionActive, kActiveTeamsData, kUserTeam};

// Returns copies of the keys, so a caller can remove entries from the dictionary while it loops
// over the result.
std::vector<std::string> keysOf(const Dictionary* dictionary) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : *dictionary) keys.push_back(key);
    return keys;
}

class Saves : public EngineTest {
protected:
    /// Leaves the files of a season that is under way, with a finished one behind it.
    static void playALittle() {
        GameData game;
        game.startNewGame();
        // Closing a season resets statistics, so this comes first and everything set below belongs
        // to the season that follows.
        fileSeasonAway(game);
        game.user->addStarPlayerToUserTeam(makeStar("star", 9, 2), 120'000);
        game.user->addSpecialPlayerToUserTeam(makeStar("special", 2, 9));
        game.user->screenHelpShown("season_home_layer");
        // Puts the captain, first in a new team, at index 4, where the reload test looks for him.
        game.userTeam()->updateBatsmanPositionInTeamLineup(0, 4);
        game.userTeam()->incrementDivisionPoints(3);
        game.captain()->getPlayerStatsForDivision()->incrementRunsScoredInSeason(104);
        // A negative total, so that the sign has to survive too. It is found again as "-3" under
        // "points_earned".
        game.captain()->getPlayerStatsForDivision()->incrementMatchPointsEarnedInSeason(-3);
        // More than 32 bits can hold, so the round trip covers a wide number as well.
        game.profile()->setBSLastUsed(5'000'000'000);
        game.season->getActiveDivisionData()->getPoolMatchupsList()->get<Dictionary>(0)->setText("winning_team", "001");
        game.save();
    }

    // The season is closed twice over, once for the user and once for the players of the other
    // teams, under the same division and logo.
    static void fileSeasonAway(const GameData& game) {
        auto* result = MOXPostDivisionData::create();
        result->setDivisionResult(DivisionResult::Relegated);
        game.user->resetDivisionStats("division_01", "logo", 1, result);
        game.teams()->setupDivisionStatsOfPlayers("division_01", "logo");
    }

    // Reads the files in the order of kAllFiles, which the comparisons by index depend on.
    std::vector<std::string> readAll() const {
        std::vector<std::string> texts;
        for (const char* file : kAllFiles) texts.push_back(readSave(file));
        return texts;
    }
};

TEST_F(Saves, ANewGameStartsFromTheSeeds) {
    GameData game;
    ASSERT_TRUE(game.league.isLeagueLoaded());
    ASSERT_NE(game.profile(), nullptr);
    game.startNewGame();

    const MOXActiveDivisionData* season = game.season->getActiveDivisionData();
    EXPECT_EQ(season->getDivisionStaticData()->getTotalOvers(), 5);
    EXPECT_EQ(season->getPoolMatchupsList()->size(), 3);
    EXPECT_THAT(keysOf(season->getKnockOutMatchupsDictionary()), testing::ElementsAre("final"));
    // Compares pointers: the captain in the squad has to be the very object that the profile
    // holds, not an equal copy, or a change to one would not show in the other.
    EXPECT_EQ(game.userTeam()->getAllPlayers().front(), game.captain());
    EXPECT_EQ(game.captain()->getTorsoTop(), game.userTeam()->getTorsoTop());
    // For a squad of 11 this asks for a pool of 2 * 11 - 1 = 21 players.
    EXPECT_EQ(game.teams()->getAllPlayersPool().size(), 2 * game.userTeam()->getAllPlayers().size() - 1);
    EXPECT_TRUE(game.teams()->getAITeamsList().front()->getTeamCaptain()->isCaptain());
    for (const char* file : kAllFiles) EXPECT_NE(readSave(file), "") << file;
}

TEST_F(Saves, EveryFileComesBackEqualAlsoFromTheCopiesThatABackupLeaves) {
    playALittle();
    // Taken before the renaming, since the files no longer stand under these names afterwards.
    const std::vector<std::string> saved = readAll();
    for (const char* file : kAllFiles)
        std::filesystem::rename(saveFolder.path() / file, saveFolder.path() / uploadCopyName(file));

    GameData game;
    ASSERT_TRUE(game.openSeason());
    EXPECT_EQ(game.userTeam()->getAllPlayers()[4], game.captain());
    game.save();
    // The league's two files were renamed with the rest and have their own save calls, so they are
    // written here before all six are compared.
    game.league.saveStaticDivisionData();
    game.league.saveStaticTeamData();
    // Compares inside EXPECT_TRUE, so that a failure prints the file's name and not two whole
    // files.
    for (std::size_t i = 0; i < saved.size(); ++i) EXPECT_TRUE(readSave(kAllFiles[i]) == saved[i]) << kAllFiles[i];

    game.season->deleteAllActiveData();
    for (const char* file : kSeasonFiles) EXPECT_FALSE(doesFileExist(file, true, true)) << file;
}

TEST_F(Saves, TheFilesKeepTheirKeys) {
    playALittle();
    // Splits the list at white space and ignores order, but a key too few or too many fails. The
    // joined literals therefore need the space at the end of each piece.
    const auto expectKeys = [](const Dictionary* saved, const std::string& keys) {
        std::istringstream words(keys);
        EXPECT_THAT(keysOf(saved), testing::UnorderedElementsAreArray(std::istream_iterator<std::string>(words), {}));
    };
    const Dictionary* profile = parseJSONFileAsDict(kUserData, kUserData);
    expectKeys(profile,
               "team_id user_id current_division_id current_division_logo current_division_level captain season_stats "
               "single_season_star_players currency pool_matches_played timestamp_local_dailyreward "
               "timestamp_dailyReward_reminder dailyreward_days_counter pending_daily_reward time_played "
               "last_division_result staff screens special_player_ids rating_prompts_shown_1 rating_prompts_shown_2 "
               "rating_prompts_shown_3 has_user_rated_app achievements_flag new_bat_popup_state bat_item_id "
               "bat_type_id bat_wallet_address bat_name runsHit ballsFaced sixesHit foursHit lastUsed "
               "engage_request_fired");
    expectKeys(profile->array("single_season_star_players")->get<Dictionary>(0),
               "player_id player_re_signed player_price");
    const Dictionary* season = profile->dictionary("captain")->dictionary("divisionStats");
    expectKeys(season,
               "division_id division_logo team_name batting_stats bowling_stats man_of_the_match_stats "
               "player_of_season_award most_runs_award most_sixes_award most_wickets_award season_result team_ranking");
    // The -3 match points from playALittle, kept as text like the other numbers read here.
    EXPECT_EQ(season->dictionary("man_of_the_match_stats")->text("points_earned"), "-3");
    EXPECT_EQ(profile->text("dailyreward_days_counter"), "-1");
    expectKeys(parseJSONFileAsDict(kUserTeam, kUserTeam),
               "region id name nickname short cap hair skin pads pants pants_side torso torso_top torso_side sleeves "
               "teamColour1 teamColour2 teamColour3 effectsColour1 effectsColour2 coachBat coachBowl coachField "
               "players matchesPlayed divisionPoints");
    expectKeys(parseJSONFileAsDict(kDivisionActive, kDivisionActive)->dictionary("division"),
               "division_id division_image division_level star_players division_name overs matches_per_team finals "
               "relegation teams");
}

TEST_F(Saves, AProfileWithoutItsEssentialsIsRefused) {
    playALittle();
    // Each round parses this text anew, so exactly one key is absent at a time and a refusal can
    // be put down to that key.
    const std::string sound = readSave(kUserData);
    for (const char* key : {"team_id", "user_id", "captain", "season_stats", "currency", "staff"}) {
        Dictionary* profile = convertJsonStringToDictionary(sound);
        profile->remove(key);
        saveAsJson(profile, kUserData);
        // A fresh controller reads the file just written. A null model is how it reports that the
        // profile was refused.
        EXPECT_EQ(make<MOXUserDataController>()->getUserDataModel(), nullptr) << key;
    }
}

TEST_F(Saves, ANumberOutOfRangeIsClampedAndTheProfileKept) {
    playALittle();
    Dictionary* profile = parseJSONFileAsDict(kUserData, kUserData);
    profile->dictionary("currency")->setText("zelto_tokens", "-5");
    // This is 2^32 - 1, whose bits read as -1 in a signed 32-bit number. The balance is expected
    // to end at 0, not at the upper limit.
    profile->dictionary("currency")->setText("zelto_dollars", "4294967295");
    profile->dictionary("staff")->setText("bat_coach_level", "-3");
    // The lowest signed 32-bit value, which has no positive counterpart in that type.
    profile->dictionary("staff")->setText("team_agent_level", "-2147483648");
    saveAsJson(profile, kUserData);

    const auto* user = make<MOXUserDataController>();
    ASSERT_NE(user->getUserDataModel(), nullptr);
    EXPECT_EQ(user->getUserCurrencyData()->getAvailableZeltoTokens(), 0);
    EXPECT_EQ(user->getUserCurrencyData()->getAvailableZeltoDollars(), 0);
    EXPECT_EQ(user->getUserStaffData()->getBatCoachLevel(), 0);
    EXPECT_EQ(user->getUserStaffData()->getTeamAgentLevel(), 0);
}

TEST_F(Saves, ASeasonThatLacksATeamOrAnElevenIsRefused) {
    playALittle();
    const std::string sound = readSave(kActiveTeamsData);
    Dictionary* teams = convertJsonStringToDictionary(sound);
    // The squad is part of the parsed teams, so removing players here changes what is saved below.
    // The loop stops at one player fewer than kPlayingEleven.
    Array* squad = teams->array("team")->get<Dictionary>(0)->array("players");
    while (squad->size() >= static_cast<int>(kPlayingEleven)) squad->removeAt(0);
    saveAsJson(teams, kActiveTeamsData);
    EXPECT_FALSE(GameData().openSeason());

    // Goes on from the damage above: now the whole team is gone, not just some of its players.
    teams->array("team")->removeAt(0);
    saveAsJson(teams, kActiveTeamsData);
    EXPECT_FALSE(GameData().openSeason());

    // Clears the season's files, so that opening cannot resume a saved season and has to set one
    // up from the league.
    MOXActiveGameDataController::deleteAllActiveData();
    GameData game;
    // No team has this id, so the season cannot be filled, and the last check makes sure that no
    // half-made division file is left on disk.
    game.league.getDivisionDataForID("division_01")->addTeamToDivision("unknown");
    EXPECT_FALSE(game.openSeason());
    EXPECT_FALSE(doesFileExist(kDivisionActive, true, true));
}

/// Launches the game on every damaged form of one file, and uses and saves whatever did load.
class DamagedSave : public Saves, public testing::WithParamInterface<const char*> {
protected:
    /// Everything is read anew for every form, so the league keeps just two divisions and one team.
    static void shrinkLeague() {
        // Works on the files that playALittle left, and cuts the ladder from the third entry on,
        // so the first two divisions stay.
        Array* ladder = parseJSONFileAsArray(kDivisionData, kDivisionData);
        while (ladder->size() > 2) ladder->removeAt(2);
        saveAsJson(ladder, kDivisionData);
        // Team "000" is the one that useLeague gives skill points to, so it has to be the one that
        // stays.
        const TeamList teams{makeTeam("000", {{1, 1}, {2, 2}})};
        saveAsJson(FieldWriter().field("team", toDictionaries(teams)).dictionary(), kTeamData);
    }

    /// Only a squad's first player is damaged, so the others need no more than their places.
    static void shrinkSquads() {
        for (const char* file : {kActiveTeamsData, kUserTeam}) {
            const Dictionary* saved = parseJSONFileAsDict(file, file);
            // The two files differ in shape: one keeps its teams in an array under "team", the
            // other is itself the team. Either way this ends at a single team, the first.
            const Dictionary* team = saved->array("team") ? saved->array("team")->get<Dictionary>(0) : saved;
            // The first player stays whole, so that damage can still strike each of his fields.
            for (Dictionary* player : dictionariesIn(team->array("players")) | std::views::drop(1))
                for (const std::string& key : keysOf(player))
                    if (key != "id" && key != "batOrder") player->remove(key);
            saveAsJson(saved, file);
        }
    }

    // Works the league and saves it, loaded or not. Both saves run even if the first fails,
    // because their results are stored before they are combined.
    static bool useLeague(MOXStaticGameDataController& league) {
        league.distributeSkillPointsToUserTeam("000", 5);
        for (const std::string& id : league.getDivisionIDsList()) league.getTeamsPlayingInDivision(id);
        const bool divisionsSaved = league.saveStaticDivisionData();
        const bool teamsSaved = league.saveStaticTeamData();
        // Saving has to succeed exactly when the league was loaded. A league that was refused must
        // not write over the file it could not read.
        EXPECT_EQ(league.isLeagueLoaded(), divisionsSaved && teamsSaved);
        return league.isLeagueLoaded();
    }

    /// Whether the game could read the file.
    static bool launchAndSave(const std::string& file) {
        // Nothing is carried over between calls, since the game is built from the files each time.
        GameData game;
        // The league's files are judged without opening a season, which would bring the other
        // files into the answer.
        if (file == kDivisionData || file == kTeamData) return useLeague(game.league);

        const bool opened = game.openSeason();
        if (opened) {
            // Building rankings and career statistics walks through the loaded players, so a bad
            // value that slipped past the reader can show itself here.
            const MOXSeasonRankingsData rankings(&game.teams()->getAllPlayersPool(), game.captain());
            MOXCaptainCareerStatsModel::create(game.profile()->getSeasonStatsList(), game.captain());
            getTotalSkills(game.userTeam()->getAllPlayers(), PlayerSkillType::Batting);
            game.teams()->setupBattingOrderOfAITeams();
            game.user->removeAllSpecialPlayersFromUserTeam();
            game.user->reorderTeamLineUpToBestCombo();
        } else {
            // Asks for a save although the season did not open. The caller then checks that the
            // refused file was not overwritten.
            events().dispatch(EventName::kSaveUserData);
        }
        // These two saves are called directly, opened or not, for the same reason.
        if (file == kDivisionActive) game.season->saveActiveDivisionData();
        if (file == kActiveTeamsData) game.season->saveActiveTeamsData(GameData::kUserTeamId);
        // Each answer concerns the damaged file alone: a profile counts as read once there is a
        // model, even if the season did not open.
        if (file == kUserData) return game.profile() != nullptr;
        return file == kDivisionActive ? game.season->getActiveDivisionData() != nullptr : opened;
    }
};

TEST_P(DamagedSave, IsEitherReadOrLeftAsItIs) {
    // The order matters: the two shrinking steps edit files that playALittle writes, and the sound
    // texts are taken only after both.
    playALittle();
    shrinkLeague();
    shrinkSquads();
    const std::vector<std::string> sound = readAll();
    // The undamaged files have to load, or the refusals below would prove nothing.
    ASSERT_TRUE(launchAndSave(GetParam()));

    int refused = 0;
    // The elements are pointers, so this compares addresses. It works because the parameters are
    // taken from kAllFiles itself; kTeamData, for one, gives 2.
    const auto index = std::ranges::find(kAllFiles, GetParam()) - kAllFiles.begin();
    forEachDamagedForm(sound[index], [&](const std::string& damaged) {
        // The previous launch may have saved any of the files, so all six are put back before one
        // is damaged.
        for (std::size_t i = 0; i < sound.size(); ++i) writeSave(kAllFiles[i], sound[i]);
        writeSave(GetParam(), damaged);
        logLines.clear();
        // A form that was read may be saved in a new shape, so its text is not compared.
        if (launchAndSave(GetParam())) return;
        ++refused;
        EXPECT_TRUE(readSave(GetParam()) == damaged);
    });
    // If no form were refused, the comparison above would not have run even once.
    EXPECT_GT(refused, 0);
}

// Test names may hold no dot, so the file's extension is cut off.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSave, testing::ValuesIn(kAllFiles),
                         [](const auto& file) { return removeExtension(file.param); });

TEST_F(Saves, DamagedFirstRunProgressStartsOverAndIsSetAside) {
    // Writes the progress file that the damaged forms are made from.
    MOXFirstRunProcessController().secondDivisionStarted();
    forEachDamagedForm(readSave(kFirstRunProcess), [&](const std::string& damaged) {
        writeSave(kFirstRunProcess, damaged);
        // Damage may leave the state intact, turn it into another valid one or reset it, so any of
        // these three will do.
        EXPECT_THAT(MOXFirstRunProcessController().getFirstRunState(),
                    testing::AnyOf(FirstRunState::Started, FirstRunState::SecondDivisionStarted, FirstRunState::Ended));
        // Text that does not parse must be gone from its usual place once the controller has read
        // it. For text that parses, only the state is checked.
        if (!convertJsonStringToDictionary(damaged)) {
            EXPECT_FALSE(doesFileExist(kFirstRunProcess, true, true));
        }
    });
}

TEST_F(Saves, DamagedSeasonResultsAndDivisionParametersAreSurvived) {
    MOXStaticGameDataController league;
    const Ref<MOXPostDivisionData> result = MOXPostDivisionData::create();
    result->setUserTeamID("001");
    result->setPreviousSeasonsDivisionLogo("logo");
    result->setPreviousSeasonsTeamList(league.getTeamsPlayingInDivision("division_01"));
    forEachDamagedForm(getStyledJsonStringForData(result->toDictionary()), [&](const std::string& damaged) {
        // A null result means that the form was refused, which is allowed. One that was accepted
        // has to carry the steps below.
        auto* read = MOXPostDivisionData::create(convertJsonStringToDictionary(damaged));
        if (!read) return;
        read->setNextSeasonsTeamList(league.getTeamsPlayingInDivision(league.getNextDivisionID(read, "division_02")));
        read->computeAITeamsAddedToPlayedDivision();
        // What was accepted and worked on must itself be readable again after it is written out.
        EXPECT_NE(MOXPostDivisionData::create(read->toDictionary()), nullptr);
    });

    MOXDivisionData* division = league.getDivisionDataForID("division_02");
    forEachDamagedForm(getDataFromJson(kDivisionDataParameters), [&](const std::string& damaged) {
        if (!division->initializeMutableDivsionParams(convertJsonStringToDictionary(damaged))) return;
        // Matches are checked against the upper limit only, while overs have to lie between 1 and
        // 100.
        EXPECT_LE(division->getMatchesPerTeam(), 100);
        EXPECT_THAT(division->getTotalOvers(), testing::AllOf(testing::Gt(0), testing::Le(100)));
    });
}

} // namespace
