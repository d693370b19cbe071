/*
 * Checks which screen the program opens with and how it recovers when save files are damaged,
 * missing or renamed. The first test hands plain facts to chooseOpeningScreen; the others start
 * the shell, mostly on a career saved beforehand and then altered on disk, and look at the
 * screens, the data and the files that result. Several expect a spoiled file to be kept under its
 * own name with .damaged added. Where a start must not inherit what an earlier one loaded, it runs
 * in a process of its own, and 0 means that it passed.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/records/MOXUserData.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "shell/OpeningScreen.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using namespace engine;

TEST(OpeningScreen, FollowsTheFirstRunAndThenTheSaves) {
    using enum e_ScreenName;
    using State = FirstRunState;
    // Each row names only the facts that matter and leaves the others at their defaults. Several
    // rows settle which fact wins: a saved toss is passed over while the first run is at its third
    // match but opens the toss otherwise, and a welcome-back bonus that is due goes before a saved
    // match, even with rewards uncollected.
    const std::pair<LaunchFacts, e_ScreenName> cases[]{
        {{.firstRun = State::Started}, GameIntro},
        {{.firstRun = State::IntroShown}, AppearanceHome},
        {{.firstRun = State::AppearanceDone}, SelectTeam},
        {{.firstRun = State::TeamSelected}, StraightToMatch},
        {{.firstRun = State::ThirdMatchPlayed, .savedMatch = SavedMatch::CoinToss}, SeasonHome},
        {{.firstRun = State::FirstFinalPlayed}, DivisionChange},
        {{.savedMatch = SavedMatch::CoinToss}, CoinToss},
        {{.savedMatch = SavedMatch::Match, .rewardsUncollected = true}, StraightToMatch},
        {{.firstRun = State::FirstDivisionEnded, .division = DivisionState::NoDivision}, RivalClubsOffers},
        {{.division = DivisionState::SeasonOver, .rewardsUncollected = true}, RewardSummary},
        {{.division = DivisionState::SeasonOver}, SeasonSummary},
        {{.recruiting = true}, RecruitHome},
        {{.savedMatch = SavedMatch::Match, .welcomeBackBonusDue = true}, SeasonSummary},
        {{.savedMatch = SavedMatch::Match, .welcomeBackBonusDue = true, .rewardsUncollected = true}, SeasonSummary},
        {{.welcomeBackBonusDue = true}, SeasonHome},
    };
    // Subtracting the array from the row's address gives its index, counted from 0, for the
    // failure message.
    for (const auto& row : cases) EXPECT_EQ(chooseOpeningScreen(row.first), row.second) << "row " << &row - cases;
}

class StartUp : public ShellTest {
protected:
    // Searches the top layer only, so a message box counts just while it is in front.
    static bool isMessageUp() { return director().topLayer()->findDescendant("message_box") != nullptr; }
    static bool isSaved(const char* name) { return doesFileExist(name, true, true); }
};

TEST_F(StartUp, ANewGameHasNoSeasonGoalsOrEnergy) {
    launch();
    EXPECT_FALSE(shell().isAppLoading());
    EXPECT_EQ(shell().getCurrentDivisionState(), DivisionState::NoDivision);
    // A single expectation for three things: it fails as soon as there are goals, energy or a
    // message.
    EXPECT_FALSE(data().goals || data().energy || isMessageUp());
    std::vector<std::string> errors;
    std::ranges::copy_if(logLines, std::back_inserter(errors),
                         [](const std::string& line) { return line.find("ERROR") != std::string::npos; });
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(
                            "FATAL ERROR: KZShellController::initializeShellController failed to initialize the "
                            "MOXDivisionController")))
        << "with no season, only the season engine is missing";
}

TEST_F(StartUp, ParsesBehindTheSplashAllButTheSmallestFilesThatItReads) {
    // Such as the energy table, which three readers parse in turn.
    constexpr std::size_t kSmallFile = 5000;
    saveCareer();
    // Called for its side effect: it clears the figure left by saving the career, so the reading
    // at the end covers the launch alone.
    takeLongestTextParsedHere();
    director().launch(application);
    runSeconds(2.5);
    // Without a loaded game the small figure below would prove nothing, as the large files might
    // not have been parsed yet.
    ASSERT_TRUE(shell().isGameLoaded());
    EXPECT_LE(takeLongestTextParsedHere(), kSmallFile);
}

TEST_F(StartUp, HelpSpeaksThroughTheCaptainOnlyOnceTheFirstRunIsOver) {
    saveCareer();
    MOXFirstRunProcessController& firstRun = *KZCommonController::getInstance()->getFirstRunProcessController();
    firstRun.secondDivisionStarted();
    // The stage has to be on disk before the launch; the assertion after it confirms that the
    // shell came up with this stage.
    firstRun.saveFirstRunProcess();
    launch();
    ASSERT_EQ(data().firstRunState(), FirstRunState::SecondDivisionStarted);
    EXPECT_NE(data().help->getUserCaptainData(), data().captain());
    EXPECT_EQ(data().help->getUserCaptainData(), data().helpPresenter(FirstRunState::Ended));
}

TEST_F(StartUp, FindsASeasonThatABackupHasLeftAsUploadCopies) {
    saveCareer();
    // The files are moved, not copied, so nothing is left under the usual names and the season can
    // be found only through the upload copies.
    for (const char* name : {FileName::kUserData, FileName::kUserTeam, FileName::kDivisionActive})
        files().rename(files().writablePath(name), files().writablePath(uploadCopyName(name)));
    launch();
    EXPECT_EQ(shell().getOpeningScreenName(), e_ScreenName::SeasonHome);
    EXPECT_TRUE(data().goals && data().energy);
}

TEST_F(StartUp, ADamagedSeasonStartsAgainInTheSameCareer) {
    saveCareer(3);
    {
        // Puts a played pool match into the saved profile, so that the 0 expected below shows a
        // count that was reset and not one that was never raised. The block ends this object's
        // life before the shell opens.
        GameData saved;
        saved.profile()->incrementPoolMatchesPlayed();
        saved.user->saveUserData();
    }
    writeSave(FileName::kUserTeam, "{ damaged");
    // This file can be parsed, but it belongs to the season that is lost, so it has to go as well.
    writeSave(FileName::kPartialMatchData, "{}");
    open();

    EXPECT_TRUE(isMessageUp());
    EXPECT_EQ(readSave("userTeam.json.damaged"), "{ damaged");
    EXPECT_EQ(data().divisionLevel(), 3);
    EXPECT_EQ(data().profile().getPoolMatchesPlayed(), 0);
    EXPECT_TRUE(data().stars->getIsRecruitmentInProgress());
    EXPECT_FALSE(isSaved(FileName::kPartialMatchData));
}

TEST_F(StartUp, ADamagedProfileIsKeptAndANewGameBegins) {
    saveCareer(3);
    // An empty list is valid JSON, so parsing alone does not reveal the damage; the profile has to
    // be rejected for its shape.
    writeSave(FileName::kUserData, "[]");
    launch();
    // The files are examined after the move to the background, so anything written on that
    // occasion is included in the checks.
    director().enterBackground();

    EXPECT_TRUE(isMessageUp());
    EXPECT_EQ(shell().getOpeningScreenName(), e_ScreenName::GameIntro);
    EXPECT_EQ(readSave("userData.json.damaged"), "[]");
    EXPECT_FALSE(isSaved(FileName::kDivisionActive));
    // The old career was at level 3. The new game must find the team back in division 1, so the
    // league has to start afresh together with the profile.
    EXPECT_EQ(data().league->findTeamsCurrentDivision(GameData::kUserTeamId)->getDivisionName(), 1);
}

TEST_F(StartUp, ADamagedLeagueFileIsKeptAndRebuiltFromThePackagedOneWithTheCareer) {
    // Saved in another process, so this one holds no league in memory. Each round below then
    // starts from the files that the round before it left.
    ASSERT_EQ(inProcessOfItsOwn([] { saveCareer(3); }), 0);
    using Files = std::vector<std::string>;
    for (const Files& lost : {Files{FileName::kTeamData}, Files{FileName::kDivisionData},
                              Files{FileName::kDivisionData, FileName::kTeamData}}) {
        const auto check = [&] {
            const std::string squads = readSave(FileName::kTeamData);
            for (const std::string& name : lost) {
                // A copy kept by an earlier round would satisfy the size check further down, so it
                // is removed first.
                std::filesystem::remove(saveFolder.path() / (name + ".damaged"));
                // Cutting the text at 5000 characters leaves JSON that breaks off midway. The same
                // length identifies the kept copy as the spoiled file and not the rebuilt one.
                writeSave(name, readSave(name).substr(0, 5000));
            }
            open();
            EXPECT_TRUE(isMessageUp());
            EXPECT_EQ(data().divisionLevel(), 3);
            const MOXStaticGameDataController& league = *data().league;
            const MOXDivisionData* home = league.findTeamsCurrentDivision(GameData::kUserTeamId);
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->getDivisionLevel(), 3);
            const CTeamData* floating = league.getStaticTeamDataController()->getFloatingTeam();
            // The floating team needs a place in the rebuilt ladder too, not just the player's.
            EXPECT_NE(league.findTeamsCurrentDivision(floating->getTeamId()), nullptr);
            if (lost == Files{FileName::kDivisionData}) {
                // If only the divisions were lost, the teams' file must come through unchanged,
                // character for character.
                EXPECT_EQ(readSave(FileName::kTeamData), squads);
            }
            for (const std::string& name : lost) EXPECT_EQ(readSave(name + ".damaged").size(), 5000u) << name;
            // A new controller loads the league again from what is now on disk, which shows that
            // the rebuilt files can be read and were not just repaired in memory.
            EXPECT_TRUE(MOXStaticGameDataController().isLeagueLoaded());
        };
        EXPECT_EQ(inProcessOfItsOwn(check), 0) << lost.back() << " of " << lost.size();
    }
}

TEST_F(StartUp, AMissingLadderIsRebuiltFromThePackagedOneAroundTheCareer) {
    saveCareer(3);
    const std::string squads = readSave(FileName::kTeamData);
    // The file is absent here, not unreadable, so there is no damaged copy to keep. The log line,
    // the rebuilt file and the untouched squads are checked instead.
    std::filesystem::remove(saveFolder.path() / FileName::kDivisionData);
    open();
    EXPECT_TRUE(isMessageUp());
    EXPECT_TRUE(logged("divisions could not be found"));
    EXPECT_EQ(data().divisionLevel(), 3);
    const MOXDivisionData* home = data().league->findTeamsCurrentDivision(GameData::kUserTeamId);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getDivisionLevel(), 3);
    EXPECT_TRUE(isSaved(FileName::kDivisionData));
    EXPECT_EQ(readSave(FileName::kTeamData), squads);
    EXPECT_TRUE(data().activeGame) << "the season goes on";
}

TEST_F(StartUp, ALostRecordOfTheFirstRunInALaterSeasonOffersNoFirstBonusAgain) {
    ASSERT_EQ(inProcessOfItsOwn([] { saveCareer(3); }), 0);
    writeSave(FileName::kFirstRunProcess, "{ damaged");
    const auto check = [this] {
        open();
        // With its own record lost, the first run must be taken as complete and its bonus as
        // collected, because a career at level 3 is past both.
        EXPECT_TRUE(data().firstRun->isFirstRunComplete());
        EXPECT_TRUE(data().firstRun->getIsFirstBonusCollected());
        EXPECT_EQ(readSave("firstRunProcess.json.damaged"), "{ damaged");
    };
    EXPECT_EQ(inProcessOfItsOwn(check), 0);
}

TEST_F(StartUp, ARestoreThatBringsDamagedFilesRecoversToo) {
    saveCareer();
    open();
    writeSave(FileName::kUserData, "[]");
    // The files go bad while the shell is already running, so the recovery is reached through this
    // reset and not through a launch.
    shell().resetDataInShellController();
    EXPECT_TRUE(isMessageUp());
    EXPECT_EQ(shell().state().screens.top()->name(), "game_intro_screen");
}

TEST_F(StartUp, AnUnreadableMatchOrRewardIsPassedOver) {
    ASSERT_EQ(inProcessOfItsOwn([] { saveCareer(); }), 0);
    for (const char* name : {FileName::kPartialMatchData, FileName::kMatchRewards}) {
        writeSave(name, "damaged");
        const auto check = [&] {
            open();
            // The unreadable file is removed and the season carries on at its home screen. Each of
            // the two files is tried in a process of its own, so the first start cannot affect the
            // second.
            EXPECT_FALSE(isSaved(name));
            EXPECT_FALSE(ScreenState::getInstance()->getIsMatchInProgress());
            EXPECT_THAT(screens(), testing::Contains(e_ScreenName::SeasonHome));
        };
        EXPECT_EQ(inProcessOfItsOwn(check), 0) << name;
    }
}

TEST_F(StartUp, AMatchThatTheSeasonNoLongerHoldsIsDroppedAndNotCalledDamaged) {
    saveCareer();
    launch();
    saveFinishedMatch(true);
    // Keeps the text of a good match save, plays the season to its end and then puts the text
    // back. The file is thus readable but refers to a match that the season no longer has.
    const std::string match = readSave(FileName::kPartialMatchData);
    playSeason(true);
    ASSERT_EQ(shell().getCurrentDivisionState(), DivisionState::SeasonOver);
    writeSave(FileName::kPartialMatchData, match);
    // Empties the log so that the two expectations on it concern the resumed match only.
    logLines.clear();

    shell().startMatch(coin_toss_result::ComputerMatch, true);
    EXPECT_FALSE(isSaved(FileName::kPartialMatchData));
    EXPECT_FALSE(isSaved("partialMatchData.json.damaged"));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("The season is over")));
    EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("could not be read"))));
    EXPECT_EQ(topScreen(), e_ScreenName::SeasonSummary);
}

TEST_F(StartUp, ResumingASavedTossReopensTheToss) {
    saveCareer();
    launch();
    saveNewCoinToss();
    // The result passed in must not matter: as only a toss was saved, the toss screen opens, no
    // match is in progress and the save stays in place.
    shell().startMatch(coin_toss_result::ComputerMatch, true);
    EXPECT_FALSE(ScreenState::getInstance()->getIsMatchInProgress());
    EXPECT_EQ(findSavedMatch(), SavedMatch::CoinToss);
    EXPECT_EQ(topScreen(), e_ScreenName::CoinToss);
}
