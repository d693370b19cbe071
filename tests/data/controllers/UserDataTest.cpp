/*
 * Drives the user data controller through squad selection, contracts, the end of a season and
 * currency changes, and then follows the first-run steps. Changes go in through the controller or
 * an event and are checked on the live objects. Several tests then build a second GameData, which
 * reads the files, to prove that a change was saved as well. The squad tests write a line-up as a
 * string with one letter for each player, in batting order.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/economy/CurrencyBundleData.h"
#include "data/economy/CurrencyType.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/staff/StaffMemberTag.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using namespace engine;
using enum currency_type;

namespace {

class UserData : public EngineTest {
protected:
    /// The captain ("user-captain", shown as "C") ahead of players "a", "b" and so on.
    void fieldTeam(const std::vector<std::pair<int, int>>& skills) { user.setupUserTeam(makeTeam("t", skills)); }

    // Also checks that batting orders run 1, 2, 3 and so on without a gap. The captain's long id
    // is cut to "C", so that each place is one character and the first kPlayingEleven characters
    // are the eleven.
    std::string squad() const {
        const PlayerList& players = game.userTeam()->getAllPlayers();
        for (int i = 0; i < std::ssize(players); ++i) EXPECT_EQ(players[i]->getBatOrder(), i + 1);
        std::string ids = idsOf(players);
        const std::string& captain = game.captain()->getPlayerID();
        return ids.replace(ids.find(captain), captain.size(), "C");
    }

    int tokens() const { return user.getUserCurrencyData()->getAvailableZeltoTokens(); }
    int dollars() const { return user.getUserCurrencyData()->getAvailableZeltoDollars(); }

    GameData game;
    // Refers into game, which therefore has to be declared, and so built, before it.
    MOXUserDataController& user = *game.user;
};

TEST_F(UserData, TheBestElevenHoldsTheCaptainTheStarsAndSixBowlers) {
    // The captain is made as weak as can be here, so that only his role can keep him in the
    // eleven.
    game.captain()->setBattingSkill(1);
    game.captain()->setBowlingSkill(1);
    fieldTeam({{1, 9}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {1, 4}, {2, 1}, {5, 1}, {6, 2}, {6, 1}, {4, 1}});
    user.addStarPlayerToUserTeam(makeStar("X", 3, 1), 1);
    user.addStarPlayerToUserTeam(makeStar("Y", 2, 10), 1);
    events().dispatch(EventName::kNewPlayerHired);
    // C, X and Y are certain of a place. Y bowls 10 and joins a to e as the six bowlers, and the
    // three places left go to the best batsmen, j, i and h, so k stays out although he bats better
    // than X. The order is by falling batting skill, and among equals the weaker bowler goes
    // first: j (6, 1) stands before i (6, 2).
    EXPECT_EQ(squad().substr(0, kPlayingEleven), "jihXYCedcba");
}

// With three players there is no eleven to choose: nobody is left out, and b, who bats 9, goes
// first.
TEST_F(UserData, AShortSquadIsSimplyPutInOrder) {
    fieldTeam({{1, 1}, {9, 1}});
    events().dispatch(EventName::kNewTeamSigned);
    EXPECT_EQ(squad(), "bCa");
}

TEST_F(UserData, SpecialPlayersLeaveFromWhereverTheyStand) {
    std::vector<std::pair<int, int>> skills(10, {1, 1});
    skills.push_back({2, 1}); // "k" and "l" are on the bench.
    skills.push_back({3, 1});
    fieldTeam(skills);
    for (const char* id : {"W", "X", "Y", "Z"}) user.addSpecialPlayerToUserTeam(makeStar(id, 10, 10));
    // A move swaps two places. W at index 13 trades with the captain at 0, then Y at 15 trades
    // with d at 4.
    for (auto [from, to] : {std::pair{13, 0}, {15, 4}}) game.userTeam()->updateBatsmanPositionInTeamLineup(from, to);
    ASSERT_EQ(squad(), "WabcYefghijklCXdZ");

    game.captain()->setBattingSkill(9);
    user.removeAllSpecialPlayersFromUserTeam();
    // The gaps that W and Y leave in the eleven go to the best batsmen outside it: C with 9 takes
    // index 0 and l with 3 takes index 4. The rest close up in their order, so k and d end on the
    // bench.
    EXPECT_EQ(squad(), "Cabclefghijkd");
    // No save is called here, so the removal must have written the files itself.
    const GameData reloaded;
    EXPECT_TRUE(reloaded.profile()->getSpecialPlayerIDsList().empty());
    EXPECT_EQ(reloaded.captain()->getBatOrder(), 1);
}

TEST_F(UserData, OnlyRenewedContractsOutlastARoundOfRecruitment) {
    fieldTeam({{1, 1}});
    AllStarPlayerData* kept = makeStar("kept");
    user.addStarPlayerToUserTeam(kept, 80'000);
    user.addStarPlayerToUserTeam(makeStar("released"), 60'000);
    EXPECT_EQ(kept->getPlayerStatsForDivision()->getDivisionId(), "division_01");
    game.profile()->recruitmentCompleted();

    // Someone who was not hired cannot be signed again.
    EXPECT_FALSE(user.reSignPlayerForNextDivision(makeStar("stranger")));
    EXPECT_TRUE(user.reSignPlayerForNextDivision(kept));
    // Adding a player who is already listed, here at a price of 0, must neither double the entry
    // nor replace the 80,000 first paid.
    game.profile()->addSingleSeasonStarPlayer(kept, 0);
    game.profile()->recruitmentCompleted();
    EXPECT_THAT(game.profile()->getSingleSeasonStarPlayersList(),
                testing::ElementsAre(testing::FieldsAre("kept", 80'000, false)));
}

TEST_F(UserData, AFinishedSeasonIsFiledAway) {
    game.startNewGame();
    user.incrementPoolMatchesPlayed();
    EXPECT_TRUE(user.updateCaptainStatsAtDivisionEnd(game.teams()->getTeamsList()));
    auto* leagueWon = MOXPostDivisionData::create();
    ASSERT_TRUE(user.resetDivisionStats("division_02", "logo", 2, leagueWon));
    // The call before has already closed the season, so a second one is refused and the level
    // stays at 2.
    EXPECT_FALSE(user.resetDivisionStats("division_03", "logo", 3, leagueWon)) << "no season is running";

    EXPECT_EQ(game.profile()->getCurrentDivisionLevel(), 2);
    EXPECT_EQ(game.profile()->getCurrentSeasonNumber(), 2);
    EXPECT_EQ(game.profile()->getPoolMatchesPlayed(), 0);
    EXPECT_EQ(game.profile()->getSeasonStatsList().front()->getTeamRankingInDivision(), 1);
    user.saveUserData();
    // The result is written as "-1" and has to come back from the file as NotChanged.
    EXPECT_EQ(game.profile()->toDictionary()->text("last_division_result"), "-1");
    EXPECT_EQ(GameData().profile()->getLastDivisionResult(), DivisionResult::NotChanged);
}

TEST_F(UserData, BalancesNeverGoBelowZeroAndEveryChangeIsSaved) {
    int updates = 0;
    const auto listener = events().listen(EventName::kCurrencyUpdated, [&] { ++updates; });
    // Four refusals: more than the balance, a negative amount, and energy drinks both taken and
    // given. None of them may send an update.
    EXPECT_FALSE(user.deductCurrency(ZeltoTokens, tokens() + 1, "test"));
    EXPECT_FALSE(user.deductCurrency(ZeltoTokens, -5, "test"));
    EXPECT_FALSE(user.deductCurrency(EnergyDrinks, 1, "test"));
    EXPECT_FALSE(user.addCurrency(EnergyDrinks, 5, "promotion code"));
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(user.isCurrencyTransactionPossible(EnergyDrinks, 0));

    EXPECT_TRUE(user.deductCurrency(ZeltoTokens, tokens(), "test"));
    // Taking nothing still counts as a successful change, which makes it the second of the three
    // updates.
    EXPECT_TRUE(user.deductCurrency(ZeltoTokens, 0, "test"));
    // Added to a balance above zero, this would overflow an int. The result is held at
    // 100,000,000.
    EXPECT_TRUE(user.addCurrency(ZeltoDollars, std::numeric_limits<int>::max(), "test"));
    EXPECT_EQ(updates, 3);
    const GameData reloaded;
    EXPECT_EQ(reloaded.user->getUserCurrencyData()->getAvailableZeltoTokens(), 0);
    EXPECT_EQ(reloaded.user->getUserCurrencyData()->getAvailableZeltoDollars(), 100'000'000);
}

TEST_F(UserData, DollarsAreBoughtWithTokensOrNotAtAll) {
    const auto* bundle = CurrencyBundleData::create(
        ZeltoDollars,
        convertJsonStringToDictionary(
            R"({"price": 20, "quantity": 1000, "label": "l", "asset": "a", "panel": "p", "button": "b"})"));
    // Brings the balance to exactly 30 whatever it was before. One bundle at 20 leaves 10, too
    // little for a second.
    user.addCurrency(ZeltoTokens, 30 - tokens(), "test");
    const int before = dollars();
    EXPECT_TRUE(user.buyCurrencyBundle(bundle, false));
    EXPECT_FALSE(user.buyCurrencyBundle(bundle, false));
    EXPECT_EQ(tokens(), 10);
    EXPECT_EQ(dollars(), before + 1000);
}

TEST_F(UserData, TheDoNotSaveFlagHoldsBackTheProfileButNotTheTeam) {
    game.startNewGame();
    const std::string profile = readSave(FileName::kUserData);
    const std::string team = readSave(FileName::kUserTeam);
    KZCommonController::getInstance()->setDoNotSaveUserDataFlag(true);
    user.upgradeStaffMember(StaffMemberTag::BowlingCoach);
    // The flag sits on a shared instance, so it is lowered before the checks and cannot hold back
    // later saves.
    KZCommonController::getInstance()->setDoNotSaveUserDataFlag(false);
    // The coach's level is passed on to the team, which is why the team's file changes although
    // the profile's may not.
    EXPECT_EQ(game.userTeam()->getBowlingCoachValue(), 1);
    EXPECT_EQ(readSave(FileName::kUserData), profile);
    EXPECT_NE(readSave(FileName::kUserTeam), team);
}

using FirstRun = EngineTest;

TEST_F(FirstRun, KeepsTheMusicOffUntilATeamIsChosenAndRemembersEveryStep) {
    MOXFirstRunProcessController progress;
    EXPECT_EQ(progress.getFirstRunState(), FirstRunState::Started);
    // The default passed is true, so a false answer shows that the controller stored the setting
    // itself.
    EXPECT_FALSE(settings().flag(SettingKey::kIsMusic, true));

    progress.userTeamSelected();
    EXPECT_EQ(MOXFirstRunProcessController().getFirstRunState(), FirstRunState::TeamSelected);
    EXPECT_TRUE(settings().flag(SettingKey::kIsMusic));

    progress.firstRewardCollected();
    progress.firstRunEnded();
    // The end of the first run is stored as the largest 32-bit int.
    EXPECT_THAT(readSave(FileName::kFirstRunProcess), testing::HasSubstr("\"2147483647\""));
    // Leaves just the upload copy on disk, so the next controller has to read its progress from
    // there.
    std::filesystem::rename(saveFolder.path() / "firstRunProcess.json",
                            saveFolder.path() / "firstRunProcess_upload.json");
    const MOXFirstRunProcessController afterBackup;
    EXPECT_TRUE(afterBackup.isFirstRunComplete());
    EXPECT_TRUE(afterBackup.getIsFirstBonusCollected());
}

} // namespace
