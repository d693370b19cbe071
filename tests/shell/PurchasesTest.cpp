/*
 * Spends a saved career's dollars through the shell and checks the balance, the squad or staff,
 * and the goals reported, with amounts set just at and just below the price. The last two tests
 * check the rules for what is offered: which star a recruitment prompt shows, and when a rating is
 * asked for.
 */
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/EventNames.h"
#include "season/MOXAllStarDataController.h"
#include "shell/PromptRules.h"
#include "support/GameData.h"
#include "support/ShellTest.h"

using namespace engine;
using testing::ElementsAre;

class Spending : public ShellTest {
protected:
    Spending() {
        // The career is saved first, so that the launch finds it.
        saveCareer();
        open();
    }

    static void setDollars(int amount) {
        // Takes away the whole balance before adding, so the result is exactly the amount,
        // whatever the career began with.
        data().user->deductCurrency(currency_type::ZeltoDollars, dollars(), "test");
        data().user->addCurrency(currency_type::ZeltoDollars, amount, "test");
    }
    static std::size_t squadSize() { return data().userTeam()->getAllPlayers().size(); }

    std::vector<std::string> goals;
    // Declared after the list it fills, so it is destroyed first and no event can reach a list
    // that is gone.
    Subscription listener = events().listen(EventName::kOwnerGoal, [this](Object* id) { goals.push_back(textOf(id)); });
};

TEST_F(Spending, ASpecialPlayerJoinsOnlyOnceHeIsPaidFor) {
    data().stars->setupSpecialPlayersList();
    AllStarPlayerData* star = data().stars->getSpecialPlayersPool().front();
    const std::size_t before = squadSize();

    // One dollar short: no player comes back, the squad is unchanged and the shell shows
    // NotEnoughCurrency. At the exact price the balance ends at 0.
    setDollars(star->getSpecialPlayerPrice() - 1);
    EXPECT_EQ(shell().addSpecialPlayerToUserTeam(star), nullptr);
    EXPECT_EQ(squadSize(), before);
    EXPECT_FALSE(star->getIsStarPlayerSignedByUser());
    EXPECT_EQ(topScreen(), e_ScreenName::NotEnoughCurrency);

    setDollars(star->getSpecialPlayerPrice());
    EXPECT_NE(shell().addSpecialPlayerToUserTeam(star), nullptr);
    EXPECT_EQ(squadSize(), before + 1);
    EXPECT_EQ(dollars(), 0);
    EXPECT_THAT(goals, ElementsAre("owner17"));

    shell().removeSpecialPlayersFromActiveUpsellData();
    EXPECT_EQ(squadSize(), before);
}

TEST_F(Spending, StaffArePaidForAndReportTheirGoals) {
    const MOXUserStaffData& staff = *data().user->getUserStaffData();
    // The coach costs 200 and leaves 100, so an assistant at 101 is refused and one at 100 empties
    // the purse. The coach's second upgrade, at 1, then finds nothing to spend and his level stays
    // 1.
    setDollars(300);
    shell().upgradeStaffMember(StaffMemberTag::BowlingCoach, currency_type::ZeltoDollars, 200, "coach");
    shell().purchaseAssistant(2, currency_type::ZeltoDollars, 101);
    EXPECT_EQ(staff.getSelectedAssistantLevel(), 1);
    EXPECT_NE(topScreen(), e_ScreenName::NotEnoughCurrency);

    shell().purchaseAssistant(2, currency_type::ZeltoDollars, 100);
    shell().purchaseAssistant(1, currency_type::ZeltoDollars, -1);
    shell().upgradeStaffMember(StaffMemberTag::BowlingCoach, currency_type::ZeltoDollars, 1, "coach");
    EXPECT_EQ(staff.getBowlCoachLevel(), 1);
    EXPECT_EQ(staff.getSelectedAssistantLevel(), 1);
    EXPECT_EQ(dollars(), 0);
    EXPECT_THAT(goals, ElementsAre("owner15", "owner9"));
}

TEST_F(Spending, RecruitmentOffersTheDearestAffordableStarOrElseAny) {
    StarList stars = data().stars->getAvailablePlayersListForAgentLevel(1, PlayerType::Any);
    MOXAllStarDataController::sortAllStarsListByAskingPrice(stars);
    // The sort puts the dearest first. A budget of exactly his price gets him, and one less gets
    // somebody cheaper.
    const int dearest = stars.front()->getPlayerPrice();

    EXPECT_EQ(getPurchasableStarPlayerForRecUpsell(*data().stars, dearest, 2), stars.front().get());
    EXPECT_LT(getPurchasableStarPlayerForRecUpsell(*data().stars, dearest - 1, 1)->getPlayerPrice(), dearest);
    setDollars(0);
    EXPECT_EQ(shell().getStarPlayerDataForRecruitmentUpsell()->getPlayerAgentLevel(), 1);
}

TEST_F(Spending, ARatingIsAskedForOnceInEachOfThreeDivisionsUntilGiven) {
    std::vector<int> asked;
    // 14 and 12 are not asked in, and 13 and 11 are asked in once although each comes up again.
    // The third, 9, stays due until the user has rated.
    for (int division : {14, 13, 13, 12, 11, 13, 11}) {
        if (!isRatingPromptDue(data().profile(), division)) continue;
        markRatingPromptShown(*data().user, division);
        asked.push_back(division);
    }
    EXPECT_THAT(asked, ElementsAre(13, 11));
    EXPECT_TRUE(isRatingPromptDue(data().profile(), 9));
    data().user->userRatedApp();
    EXPECT_FALSE(isRatingPromptDue(data().profile(), 9));
}
