#include <unistd.h>

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/MOXUserData.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "shell/SaveRecovery.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using namespace engine;
namespace fs = std::filesystem;

/// Kills the game at every write, rename and delete of a step that changes several files.
class Interruption : public ShellTest {
protected:
    /// `playOn` takes a launched game from wherever it stands to the end of the step. After each kill, a second launch
    /// plays on, and a third must find what an undisturbed run leaves.
    void expectEveryKillHarmless(const std::function<void()>& playOn) {
        constexpr int kKilled = 9;
        const TemporaryFolder before;
        fs::copy(saveFolder.path(), before.path());
        const auto play = [&] {
            launch();
            engine::random().seed(1);
            playOn();
        };
        ASSERT_EQ(inProcessOfItsOwn(play), 0);
        const std::string undisturbed = describeSaves();

        for (int fatalStep = 0;; ++fatalStep) {
            fs::remove_all(saveFolder.path());
            fs::copy(before.path(), saveFolder.path());
            const int exitCode = inProcessOfItsOwn([&] {
                files().setStepHook([steps = fatalStep](FileStep step, const fs::path&) mutable {
                    if (step != FileStep::Open && step != FileStep::Flush && steps-- == 0) _exit(kKilled);
                    return true;
                });
                play();
            });
            if (exitCode == 0) return;
            ASSERT_EQ(exitCode, kKilled);
            ASSERT_EQ(inProcessOfItsOwn(play), 0) << "after a kill at step " << fatalStep;
            ASSERT_EQ(describeSaves(), undisturbed) << "after a kill at step " << fatalStep;
        }
    }

    std::string describeSaves() {
        const auto describe = [&] {
            launch();
            writeSave("description", describeGame());
        };
        EXPECT_EQ(inProcessOfItsOwn(describe), 0);
        return readSave("description");
    }

    static std::string describeGame() {
        const MOXUserData& profile = data().profile();
        std::string text = format(
            "opens %d, first run %d, level %d, season %d, played %d, points %d, drinks %d, "
            "dollars %d, skill %d, stars %zu, ladder",
            static_cast<int>(shell().getOpeningScreenName()), static_cast<int>(data().firstRunState()),
            profile.getCurrentDivisionLevel(), profile.getCurrentSeasonNumber(), profile.getPoolMatchesPlayed(),
            data().userTeam() ? data().userTeam()->getDivisionPoints() : 0,
            profile.getUserCurrencyData()->getAvailableEnergyDrinks(), dollars(), squadSkill(),
            profile.getSingleSeasonStarPlayersList().size());
        std::map<std::string, int> places;
        for (const auto& division : data().league->getStaticDivisionsDataList())
            for (const std::string& team : division->getTeamsList()) {
                text += " " + team;
                ++places[team];
            }
        for (const auto& team : data().league->getStaticTeamDataController()->getTeamsList())
            EXPECT_EQ(places[team->getTeamId()], 1) << team->getTeamId();
        return text;
    }

    static int squadSkill() {
        int total = 0;
        const auto* teams = data().league->getStaticTeamDataController();
        for (const auto& player : teams->getTeamById(GameData::kUserTeamId)->getAllPlayers())
            total += player->getBattingSkill() + player->getBowlingSkill() + player->getFieldingSkill();
        return total;
    }

    void given(const std::function<void()>& work) {
        const auto prepare = [&] {
            saveCareer();
            launch();
            work();
        };
        ASSERT_EQ(inProcessOfItsOwn(prepare), 0);
    }
};

TEST_F(Interruption, OfAMatchEnd) {
    given([] { saveFinishedMatch(true); });
    expectEveryKillHarmless([] {
        if (shell().getOpeningScreenName() != e_ScreenName::StraightToMatch) return;
        shell().startUIFlow();
        data().division->updateDivisionAfterMatchEnd();
    });
    EXPECT_THAT(describeSaves(), testing::ContainsRegex("opens 14, .* played 1, points 3, drinks [0-9],"));
}

TEST_F(Interruption, OfAPromotion) {
    given([] { playSeason(true); });
    expectEveryKillHarmless([] { shell().initiatePreDivisionFlow(); });
    EXPECT_THAT(describeSaves(), testing::ContainsRegex("opens 34, .* level 3, season 3, played 0"));
}

TEST_F(Interruption, OfANewSeasonWithAReSignedStar) {
    given([] {
        data().user->addCurrency(currency_type::ZeltoDollars, 1'000'000, "test");
        AllStarPlayerData* star = data().stars->getAllStarPlayersPool().front();
        ASSERT_TRUE(shell().buyStarPlayerToUserTeam(star, 1000, CurrencyTransactionType::StarPlayerCard, "asking"));
        playSeason(true);
        shell().initiatePreDivisionFlow();
    });
    expectEveryKillHarmless([] {
        if (!data().division) {
            data().recreateAllStarDataController();
            shell().setupNewDivision();
        }
        shell().recruitmentProcessEnded();
        EXPECT_EQ(std::ranges::count_if(data().userTeam()->getAllPlayers(),
                                        [](const auto& player) { return player->getIsAllStarPlayer(); }),
                  1);
    });
    EXPECT_THAT(describeSaves(), testing::ContainsRegex("opens 7, .* level 3, .* stars 1"));
}

TEST_F(Interruption, OfTheFirstChoiceOfTeam) {
    writeSave(FileName::kFirstRunProcess, R"({"state": "3"})");
    expectEveryKillHarmless([] {
        if (shell().getOpeningScreenName() == e_ScreenName::StraightToMatch) return shell().startUIFlow();
        shell().startNewDivisionFlow(true,
                                     data().league->getStaticTeamDataController()->getTeamById(GameData::kUserTeamId));
    });
    EXPECT_THAT(describeSaves(), testing::HasSubstr("opens 44, first run 4, level 1"));
}

TEST_F(Interruption, ARecordedStepOfASeasonEndSkipsItselfAndThoseBeforeItOnce) {
    saveCareer();
    launch();
    playSeason(true);
    const std::string played = data().profile().getCurrentDivisionId();
    data().league->updateDataBasedOnDivisionResult(data().division->getPostDivisionData(), played);
    storeRecoveryState(RecoveryState::StaticTeamDataSaved);
    const int skill = squadSkill();

    shell().initiatePreDivisionFlow();
    describeGame();
    EXPECT_EQ(squadSkill(), skill);

    shell().setupNewDivision();
    shell().recruitmentProcessEnded();
    playSeason(true);
    shell().initiatePreDivisionFlow();
    EXPECT_EQ(data().league->findTeamsCurrentDivision(GameData::kUserTeamId)->getDivisionLevel(), 4);
    EXPECT_GT(squadSkill(), skill);
}

TEST_F(Interruption, AfterTheProfileWasSavedTheOldSeasonGoesWithItsUploadCopies) {
    saveCareer();
    writeSave(uploadCopyName(FileName::kDivisionActive), readSave(FileName::kDivisionActive));
    writeSave(FileName::kFirstRunProcess, R"({"state": "8"})");
    storeRecoveryState(RecoveryState::UserDataSaved);

    MOXFirstRunProcessController firstRun;
    recoverFromInconsistentState(firstRun);
    EXPECT_FALSE(doesFileExist(FileName::kDivisionActive, true, true));
    EXPECT_EQ(firstRun.getFirstRunState(), FirstRunState::FirstDivisionEnded);
    EXPECT_EQ(storedRecoveryState(), RecoveryState::Valid);
}
