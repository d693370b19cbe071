/*
 * Checks that a kill at any recorded file step of a match end, forfeit, season change or choice of
 * team costs the player nothing. One undisturbed run copies the save folder before each such step;
 * every differing copy is then launched and played to the end, and the result must describe the
 * same game as the undisturbed run. Hence each playOn function must work from any state a kill can
 * leave, including one where the work is already done. The last tests store recovery states
 * directly and check what is skipped, finished or undone.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/MOXUserData.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "match/MOXMatchController.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "shell/SaveRecovery.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using namespace engine;
namespace fs = std::filesystem;

/// Stops the game at every write, rename and delete of a step that changes several files.
class Interruption : public ShellTest {
protected:
    /// `playOn` takes a launched game from wherever it stands to the end of the step. From what each stop leaves, a
    /// second launch plays on, and a third must find what an undisturbed run leaves.
    void expectEveryKillHarmless(const std::function<void()>& playOn) {
        const auto play = [&] {
            launch();
            // Seeded after the launch, so that random draws made while launching cannot shift
            // those of the step. Without it two runs could differ for no fault of the saves.
            engine::random().seed(1);
            playOn();
        };
        // What lies on the disk just before a step is exactly what a kill there would leave.
        const TemporaryFolder stops;
        const auto playAndKeepStops = [&] {
            // The counter lives inside the hook and numbers the stops from 0. Returning true lets
            // the step go ahead, so this run stays undisturbed.
            files().setStepHook([&, count = 0](FileStep step, const fs::path&) mutable {
                // Stops at Open and Flush are left out; the remaining steps are the ones that
                // change which saves can be found. The copy takes the files directly in the
                // folder, not those of subfolders.
                if (step != FileStep::Open && step != FileStep::Flush)
                    fs::copy(saveFolder.path(), stops.path() / std::to_string(count++));
                return true;
            });
            // The hook is in place before the launch, so file changes made by launching are among
            // the stops too.
            play();
        };
        ASSERT_EQ(inProcessOfItsOwn(playAndKeepStops), 0);
        // Taken before the first stop is put in place, which wipes the folder.
        const std::string undisturbed = describeSaves();

        // The saves from which a run has already been played, each as a map from file name to
        // content.
        std::set<std::map<std::string, std::string>> playedFrom;
        for (const auto& stop : fs::directory_iterator(stops.path())) {
            SCOPED_TRACE("after a kill at step " + stop.path().filename().string());
            const auto placeStop = [&] {
                // Empties the folder first, or files written by the previous run would mix with
                // those of the stop.
                fs::remove_all(saveFolder.path());
                fs::copy(stop.path(), saveFolder.path());
            };
            hereOnly(placeStop);
            // A launch begins with this, and most stops come out of it as the same saves: those need playing once.
            ASSERT_EQ(inProcessOfItsOwn([] { EXPECT_TRUE(finishInterruptedSave()); }), 0);
            // Insertion fails for saves seen before. If three stops recover to A, A and B, the
            // first and the third are played and the second is skipped.
            if (!sameAsHere(playedFrom.insert(readSaves()).second)) continue;
            // The recovery above has changed the folder, so the stop is put back. The run must
            // start from what the kill left, with its own launch doing the recovery.
            hereOnly(placeStop);
            ASSERT_EQ(inProcessOfItsOwn(play), 0);
            ASSERT_EQ(describeSaves(), undisturbed);
        }
        // A single starting point would mean that no stop fell between two changes, and the test
        // would have shown nothing.
        EXPECT_GT(playedFrom.size(), 1U);
        // Set last. A failed assertion above leaves this function but not the test, whose check of
        // the outcome then fails too.
        outcome = undisturbed;
    }

    std::map<std::string, std::string> readSaves() const {
        std::map<std::string, std::string> saves;
        // Files with another ending are passed over, so leftovers of an unfinished write do not
        // make two stops count as different.
        for (const auto& file : fs::directory_iterator(saveFolder.path()))
            if (file.path().extension() == ".json") saves[file.path().filename()] = readSave(file.path().filename());
        return saves;
    }

    /// From the opening screen through whatever is left of a match's end, to the next season home or season summary.
    static void seeMatchOut() {
        shell().state().screens.top()->reportDone();
        runFrames(1);
        // A kill may have come before or after the result was stored. The game therefore opens
        // either at the end of the match, at the summary of rewards or beyond both, and each stage
        // is played only if it is there.
        if (topScreen() == e_ScreenName::MatchEndAnimation) {
            shell().state().screens.top()->reportDone();
            shell().UIButtonPressedCallback(nullptr, e_ScreenName::RewardSummary, nullptr);
        }
        if (topScreen() != e_ScreenName::RewardSummary) return;
        runSeconds(1);
        // The number of rewards left to collect depends on the stop. The limit of 20 keeps a stuck
        // summary from looping forever, and the check after the loop reports it.
        for (int taps = 0; taps < 20 && topScreen() == e_ScreenName::RewardSummary; ++taps) {
            press("BTN_collect");
            runSeconds(1);
        }
        EXPECT_NE(topScreen(), e_ScreenName::RewardSummary);
    }

    std::string describeSaves() {
        const auto describe = [&] {
            launch();
            // The description is made in another process, so it comes back through a file rather
            // than a variable.
            writeSave("description", describeGame());
        };
        EXPECT_EQ(inProcessOfItsOwn(describe), 0);
        return sameAsHere(readSave("description"));
    }

    // Puts into one text the figures that must not differ after a kill. Screens and first-run
    // states appear as the numbers of their enums, which is what "opens 7" or "first run 9" in the
    // tests refer to; reordering those enums changes the expected texts.
    static std::string describeGame() {
        const MOXUserData& profile = data().profile();
        std::string text = format(
            "opens %d, first run %d, level %d, season %d, played %d, points %d, drinks %d, "
            "dollars %d, tokens %d, skill %d, stars %zu, team %s, ladder",
            static_cast<int>(shell().getOpeningScreenName()), static_cast<int>(data().firstRunState()),
            profile.getCurrentDivisionLevel(), profile.getCurrentSeasonNumber(), profile.getPoolMatchesPlayed(),
            data().userTeam() ? data().userTeam()->getDivisionPoints() : 0,
            profile.getUserCurrencyData()->getAvailableEnergyDrinks(), dollars(), tokens(), squadSkill(),
            profile.getSingleSeasonStarPlayersList().size(), profile.getUserTeamId().c_str());
        std::map<std::string, int> places;
        for (const auto& division : data().league->getStaticDivisionsDataList())
            for (const std::string& team : division->getTeamsList()) {
                text += " " + team;
                // Counts how often a team stands in the ladder. A kill between two writes could
                // leave a team in two divisions or in none.
                ++places[team];
            }
        for (const auto& team : data().league->getStaticTeamDataController()->getTeamsList())
            EXPECT_EQ(places[team->getTeamId()], 1) << team->getTeamId();
        return text;
    }

    // Sums up the squad of one fixed team, not of whichever team the user now has. After a change
    // of team it still measures the old one.
    static int squadSkill() {
        int total = 0;
        const auto* teams = data().league->getStaticTeamDataController();
        for (const auto& player : teams->getTeamById(GameData::kUserTeamId)->getAllPlayers())
            total += player->getBattingSkill() + player->getBowlingSkill() + player->getFieldingSkill();
        return total;
    }

    // Prepares the saves in a process of its own, so that nothing but the files reaches the runs
    // that follow.
    void given(const std::function<void()>& work) {
        const auto prepare = [&] {
            saveCareer();
            launch();
            work();
        };
        ASSERT_EQ(inProcessOfItsOwn(prepare), 0);
    }

    /// What the undisturbed run left.
    std::string outcome;
};

TEST_F(Interruption, OfAMatchEndAndItsPayout) {
    given([] { saveFinishedMatch(true); });
    expectEveryKillHarmless(seeMatchOut);
    // The commas after the figures keep a longer number from matching, such as 940001 for 94000.
    EXPECT_THAT(outcome, testing::ContainsRegex("opens 7, .* played 1, points 3, drinks 8, dollars 94000,"));
}

TEST_F(Interruption, OfAForfeit) {
    given([] {});
    expectEveryKillHarmless([] {
        // After a late kill the forfeit is already counted. Starting another match would bring the
        // count to 2.
        if (data().profile().getPoolMatchesPlayed() > 0) return;
        shell().startMatch(coin_toss_result::UserBatsFirst, false);
        runFrames(1);
        MOXMatchController::getInstance()->dispatchMatchForfeitEvent();
    });
    EXPECT_THAT(outcome, testing::ContainsRegex("opens 7, .* played 1, points 0, drinks 8, dollars 50000,"));
}

TEST_F(Interruption, OfTheFirstFinal) {
    const auto reachFinal = [&] {
        writeSave(FileName::kFirstRunProcess, R"({"state": "4"})");
        GameData().startNewGame();
        drainReleasePool();
        launch();
        // Compares enum values by order, so the states of the first run must stay in the order in
        // which they are reached.
        while (data().firstRunState() < FirstRunState::ThirdMatchPlayed) {
            endMatch(true);
            data().division->updateDivisionAfterMatchEnd();
        }
    };
    ASSERT_EQ(inProcessOfItsOwn(reachFinal), 0);
    expectEveryKillHarmless([] {
        // The final is played only if its result was not yet recorded. After a later kill just the
        // move to the next season remains.
        if (data().firstRunState() == FirstRunState::ThirdMatchPlayed) {
            endMatch(true);
            data().division->updateDivisionAfterMatchEnd();
        }
        shell().initiatePreDivisionFlow();
    });
    EXPECT_THAT(outcome, testing::HasSubstr("opens 34, first run 9, level 2"));
}

TEST_F(Interruption, OfAPromotion) {
    given([] { playSeason(true); });
    expectEveryKillHarmless([] { shell().initiatePreDivisionFlow(); });
    // The one call is repeated from each stop, yet the level may rise only once: a second
    // promotion would show as level 4.
    EXPECT_THAT(outcome, testing::ContainsRegex("opens 34, .* level 3, season 3, played 0"));
}

TEST_F(Interruption, OfAChangeOfTeam) {
    // Has to stay constexpr, since the lambda below uses it without capturing it.
    constexpr const char* kNewTeam = "020";
    given([] {
        playSeason(true);
        shell().initiatePreDivisionFlow();
    });
    expectEveryKillHarmless([] {
        shell().startUIFlow();
        shell().startNewDivisionFlow(false, data().league->getStaticTeamDataController()->getTeamById(kNewTeam));
        // The chosen team must stand in the user's division, also when the exchange of places was
        // partly or fully done before the kill.
        EXPECT_EQ(data().league->findTeamsCurrentDivision(kNewTeam)->getDivisionLevel(), 3);
    });
    EXPECT_THAT(outcome, testing::ContainsRegex("opens 34, .* level 3, .* team 020"));
}

TEST_F(Interruption, OfANewSeasonWithAReSignedStar) {
    given([] {
        // Enough money for the star, so that the purchase cannot fail for want of it and the test
        // concerns the new season alone.
        data().user->addCurrency(currency_type::ZeltoDollars, 1'000'000, "test");
        AllStarPlayerData* star = data().stars->getAllStarPlayersPool().front();
        ASSERT_TRUE(shell().buyStarPlayerToUserTeam(star, 1000, CurrencyTransactionType::StarPlayerCard, "asking"));
        playSeason(true);
        shell().initiatePreDivisionFlow();
    });
    expectEveryKillHarmless([] {
        // If the kill came after the season was set up, the season is there and must not be set up
        // again; what remains is the end of recruitment.
        if (!data().division) {
            data().recreateAllStarDataController();
            shell().setupNewDivision();
        }
        shell().recruitmentProcessEnded();
        // Exactly one: 0 would mean that the star was lost with the old season, 2 that the star
        // joined the squad twice.
        EXPECT_EQ(std::ranges::count_if(data().userTeam()->getAllPlayers(),
                                        [](const auto& player) { return player->getIsAllStarPlayer(); }),
                  1);
    });
    EXPECT_THAT(outcome, testing::ContainsRegex("opens 7, .* level 3, .* stars 1"));
}

TEST_F(Interruption, OfTheFirstChoiceOfTeam) {
    writeSave(FileName::kFirstRunProcess, R"({"state": "3"})");
    expectEveryKillHarmless([] {
        // The game opens straight into the match once the choice is on the disk. Choosing again
        // would start the first season a second time.
        if (shell().getOpeningScreenName() == e_ScreenName::StraightToMatch) return shell().startUIFlow();
        shell().startNewDivisionFlow(true,
                                     data().league->getStaticTeamDataController()->getTeamById(GameData::kUserTeamId));
    });
    EXPECT_THAT(outcome, testing::HasSubstr("opens 44, first run 4, level 1"));
}

TEST_F(Interruption, ARecordedStepOfASeasonEndSkipsItselfAndThoseBeforeItOnce) {
    saveCareer();
    launch();
    playSeason(true);
    // Read before the results are applied, while the profile still names the division that was
    // played.
    const std::string played = data().profile().getCurrentDivisionId();
    data().league->updateDataBasedOnDivisionResult(data().division->getPostDivisionData(), played);
    // Claims that the results are already in the saves, which the line above has in fact done. The
    // season end must then skip these steps, and the skill measured next must not change again.
    storeRecoveryState(RecoveryState::StaticTeamDataSaved);
    const int skill = squadSkill();

    shell().initiatePreDivisionFlow();
    // Called for the checks inside it, which see that every team still has one place in the
    // ladder.
    describeGame();
    EXPECT_EQ(squadSkill(), skill);

    shell().setupNewDivision();
    shell().recruitmentProcessEnded();
    playSeason(true);
    shell().initiatePreDivisionFlow();
    // The skipping must hold for one season end only. The first lifts the team from level 2 to 3,
    // and the second, with nothing recorded, has to apply everything and reach 4 with a better
    // squad.
    EXPECT_EQ(data().league->findTeamsCurrentDivision(GameData::kUserTeamId)->getDivisionLevel(), 4);
    EXPECT_GT(squadSkill(), skill);
}

TEST_F(Interruption, EachRecordedStepOfAChangeOfSeasonIsFinishedOrUndoneAtLaunch) {
    // One recovery state as found at launch, and what must be left once the recovery has run.
    struct Case {
        RecoveryState stored;
        bool seasonKept;
        bool summaryKept;
        bool firstDivisionEnded; ///< From the first run's last step before it.
        RecoveryState written;
    };
    // The first three states leave everything as it is. UserDataSaved is finished: the season
    // goes, the first run moves on and Valid is written. SettingUpDivision is undone: the season
    // goes and the record falls back to ActiveDataDeleted. RecruitmentDataSaved keeps the season
    // and drops the summary.
    const Case cases[]{
        {RecoveryState::Valid, true, true, false, RecoveryState::Valid},
        {RecoveryState::StaticDivisionDataSaved, true, true, false, RecoveryState::StaticDivisionDataSaved},
        {RecoveryState::StaticTeamDataSaved, true, true, false, RecoveryState::StaticTeamDataSaved},
        {RecoveryState::UserDataSaved, false, true, true, RecoveryState::Valid},
        {RecoveryState::ActiveDataDeleted, true, true, true, RecoveryState::Valid},
        {RecoveryState::SettingUpDivision, false, true, false, RecoveryState::ActiveDataDeleted},
        {RecoveryState::RecruitmentDataSaved, true, false, false, RecoveryState::ActiveDataDeleted},
    };
    saveCareer();
    const std::string season = readSave(FileName::kDivisionActive);
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.stored));
        // Written afresh in every round, because an earlier case may have deleted the files or
        // moved the first run on.
        writeSave(FileName::kDivisionActive, season);
        writeSave(FileName::kPostDivisionData, "{}");
        writeSave(FileName::kFirstRunProcess, R"({"state": "8"})");
        storeRecoveryState(each.stored);

        // Created after the saves are written, so that it starts from the first-run state of this
        // round.
        MOXFirstRunProcessController firstRun;
        recoverFromInconsistentState(firstRun);
        EXPECT_EQ(doesFileExist(FileName::kDivisionActive, true, true), each.seasonKept);
        EXPECT_EQ(doesFileExist(FileName::kPostDivisionData, true, true), each.summaryKept);
        EXPECT_EQ(firstRun.getFirstRunState() == FirstRunState::FirstDivisionEnded, each.firstDivisionEnded);
        EXPECT_EQ(storedRecoveryState(), each.written);
    }
}

TEST_F(Interruption, AfterTheProfileWasSavedTheOldSeasonGoesWithItsUploadCopies) {
    saveCareer();
    // Puts a second copy of the season on the disk under the name used for uploads.
    writeSave(uploadCopyName(FileName::kDivisionActive), readSave(FileName::kDivisionActive));
    writeSave(FileName::kFirstRunProcess, R"({"state": "8"})");
    // Describes a kill after the profile was saved and before the old season was deleted. The
    // launch has to do that deletion, move the first run on and then record Valid.
    storeRecoveryState(RecoveryState::UserDataSaved);

    MOXFirstRunProcessController firstRun;
    recoverFromInconsistentState(firstRun);
    EXPECT_FALSE(doesFileExist(FileName::kDivisionActive, true, true));
    EXPECT_EQ(firstRun.getFirstRunState(), FirstRunState::FirstDivisionEnded);
    EXPECT_EQ(storedRecoveryState(), RecoveryState::Valid);
}
