/*
 * Checks what a match passes to achievements, analytics and the special bat account, and how an
 * answer from the account changes the user's record in mid match. Achievements are driven by
 * recorded ball results through bowl, while the analytics of overs and the bat popups need the
 * match on screen, where bat plays the balls. The fixture turns on the host notices and the shell
 * first, so that they are there before a test starts its match.
 */
#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/records/MOXUserData.h"
#include "host/Config.h"
#include "match/MatchAnalytics.h"
#include "match/scene/OnScreen.h"
#include "services/host/HostNotices.h"
#include "services/social/AchievementsManager.h"
#include "services/special_bat/BatPopupState.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "shell/KZShellController.h"

using namespace engine;
using namespace AchievementBit;
using enum coin_toss_result;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// What a match tells the outside services, and hears from them.
class Reports : public OnScreen {
protected:
    Reports() {
        listenToHostNotices();
        KZShellController::getInstance();
        runSeconds(0.5);
    }

    /// The achievements won by these balls, for a captain with this career behind him.
    int achievementsAfter(coin_toss_result toss, int runs, int wickets, const std::vector<int>& balls) {
        CPlayerData* captain = home->getTeamCaptain();
        // The season object is set up before its figures are raised, as the two calls after it
        // work on the statistics it provides.
        captain->setupSeasonStatsObject("division", "logo", "team");
        captain->getPlayerStatsForDivision()->incrementRunsScoredInSeason(runs);
        captain->getPlayerStatsForDivision()->incrementWicketsTakenInSeason(wickets);
        captain->setBowlingSkill(6); // He opens the bowling as well as the batting.
        start(toss, 20)->setCaptainCareerStatsModel(MOXCaptainCareerStatsModel::create({}, captain));

        // Flags and callback are set only after the match has started, so what is returned comes
        // from the balls alone. The callback overwrites rather than adds, so the last set of bits
        // reported counts, and 0 stands if it is never called.
        unlocked = 0;
        AchievementsManager::getInstance()->setAchievementsFlag(0);
        AchievementsManager::getInstance()->setAchievementsFlagCallback([this](int bits) { unlocked = bits; });
        bowl(balls);
        return unlocked;
    }

    void checkAccountHolding(const std::string& bat) {
        // An empty argument makes the reply {"blockchain": {}}, an account that holds no bat.
        writeCloud("blockchain_app_instance.json", R"({"blockchain": {)" + bat + "}}");
        BlockchainAccountController& account = *BlockchainAccountController::getInstance();
        account.initialize([] { events().dispatch(EventName::kShowBlockchainPopupEngine); });
        // The first check of a test may have to log in, while a later one finds the user signed in
        // and only asks for the bat again.
        account.getIsUserSignedIn() ? account.requestBatData() : account.loginFacebook();
        runSeconds(2);
    }

    // The popup must be showing, since the button found is used without a check.
    static void closePopup() { tap(game().findDescendant("BTN_okay")->children().front()); }

    int unlocked = 0;
};

TEST_F(Reports, TheCaptainsFeatsUnlockAchievementsOnTheBall) {
    host::config().set("account.signed_in", "true");
    // Five sixes and a three make 33 runs. The three changes ends on the last ball and the new
    // over changes them back, so the captain faces all 36 balls and has 198.
    const std::vector<int> keepingStrike = times(5, 6) + std::vector{3};
    std::vector<int> to198;
    for (int over = 0; over < 6; ++over) to198 = to198 + keepingStrike;

    // Feats count only for the captain. After 2, W, W he is out with runs and the duck is the next
    // man's. From 4994 the balls 4, 1, 6 leave him on 4999, as the single gave the strike away,
    // while 4, 2 reach 5000. Five dots and a wicket end his over on 99 wickets, and the next
    // wicket falls to another bowler.
    const struct {
        coin_toss_result toss;
        int careerRuns, careerWickets;
        std::vector<int> balls;
        int bits;
    } cases[] = {
        {UserBatsFirst, 0, 0, {0, W}, kDuck},
        {UserBatsFirst, 0, 0, {2, W, W}, 0},
        {UserBatsFirst, 0, 0, to198 + std::vector{1}, 0},
        {UserBatsFirst, 0, 0, to198 + std::vector{2}, kDoubleCentury},
        {UserBatsFirst, 4994, 0, {4, 1, 6}, 0},
        {UserBatsFirst, 4994, 0, {4, 2}, kRuns5000},
        {UserBatsFirst, 9999, 0, {1}, kRuns5000 | kRuns10000},
        {UserBowlsFirst, 0, 98, times(5, 0) + times(2, W), 0},
        {UserBowlsFirst, 0, 98, {W, W}, kWickets100},
        {UserBowlsFirst, 0, 199, {W}, kWickets100 | kWickets200},
    };
    // The index of the case is found by subtracting the array's start from the element's address,
    // so each must stay a reference.
    for (const auto& each : cases)
        EXPECT_EQ(achievementsAfter(each.toss, each.careerRuns, each.careerWickets, each.balls), each.bits)
            << "case " << &each - cases;
}

TEST_F(Reports, EachOverIsReportedWithItsOwnFigures) {
    open();
    // These are frames off the sweet spot, not runs. The first over is 6, 6, 4, a wicket, 2 and 1,
    // which makes 19 with two sixes; the second is 4 and five threes, 19 again, so a total carried
    // over would show.
    bat({0, 0, 1, 5, 3, 4, 1, 2, 2, 2, 2, 2});
    EXPECT_THAT(analyticsOf("rawRunRate"),
                ElementsAre(HasSubstr(R"("rawRuns":19,"rawWickets":1,"whosBatting":"UserManual","matchNumber":1,)"
                                      R"("overNumber":1,"numSixes":2,"numFours":1,"itemId":"")"),
                            HasSubstr(R"("rawRuns":19,"rawWickets":0,"whosBatting":"UserManual","matchNumber":1,)"
                                      R"("overNumber":2,"numSixes":0,"numFours":1,"itemId":"")")));
}

TEST_F(Reports, OnlyTheUsersMatchesAreReportedAtTheirEnd) {
    // Played first and expected to leave no entry, as the list checked below has exactly one.
    start(ComputerMatch);
    const std::vector<int> keepingStrike = times(5, 6) + std::vector{1};
    // The opposition makes 108 and then blocks out its five overs. The reply is three overs of 31,
    // the single keeping the captain on strike, and three sixes: 93 + 18 = 111, with 18 sixes, won
    // after 3 completed overs.
    playMatch(UserBowlsFirst, times(18, 6), keepingStrike + keepingStrike + keepingStrike + times(3, 6));
    EXPECT_THAT(
        analyticsOf("match"),
        ElementsAre(AllOf(HasSubstr(R"("oppositionTeam":"A","match":"1","matchResult":"won",)"
                                    R"("battingSixes":18,"battingCenturies":1)"),
                          HasSubstr(R"("battingCompletedOvers":3)"), HasSubstr(R"("bowlingCompletedOvers":5)"))));
}

TEST_F(Reports, ASpecialBatArrivesAndLeavesInMidMatch) {
    // A reference to the live record, so each check below sees what the latest reply has changed.
    const MOXUserData& user = *findUserRecord();
    open();
    continuePlay();
    checkAccountHolding(R"("player": {"batMaroviaId": 1003, "batSkill": 2, "itemName": "Thunderclap", "itemId": 42,
                                      "typeId": "storm", "address": "0x5eed"})");
    EXPECT_EQ(user.getBatPopupState(), BatPopupState::NewBatShown);
    EXPECT_EQ(user.getCaptainsData()->getBatId(), 1003);
    EXPECT_EQ(user.getCaptainsData()->getBattingSkillModifier(), 2);
    // The item id comes as the number 42 and is kept as text.
    EXPECT_EQ(std::tuple(user.getBatName(), user.getBatItemId(), user.getBatTypeId(), user.getBatWalletAdress()),
              std::tuple("Thunderclap", "42", "storm", "0x5eed"));
    closePopup();
    tap(game().findDescendant("resume"));
    // Six balls hit on the sweet spot give 36, so play goes on as usual after the popup.
    bat(times(6, 0));
    EXPECT_EQ(innings().getInningsScore(), 36);

    // The bat is gone from the account, so the captain returns to the ordinary one and a second
    // popup says so.
    checkAccountHolding("");
    EXPECT_EQ(user.getBatPopupState(), BatPopupState::RemovedShown);
    EXPECT_EQ(user.getCaptainsData()->getBatId(), BlockchainAccountController::kOrdinaryBatId);
    EXPECT_EQ(game().findDescendant("pause_menu"), nullptr) << "the menu between overs has stopped play already";
    closePopup();
    EXPECT_EQ(game().findDescendant("BTN_okay"), nullptr);
    bat({0});
}

} // namespace
