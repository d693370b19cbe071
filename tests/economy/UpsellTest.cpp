/*
 * Checks the offers that pop up for tokens, staff, star players and captain skills. offer() makes
 * the wanted kind available and shows it; the tests then accept, decline or run short of money.
 * What they guard is that a double tap pays once, that goods and payment are saved together, and
 * that thanks appear after a success alone. Declining a token bundle asks for confirmation, while
 * the other kinds close at once.
 */
#include "ShopTest.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/records/CTeamData.h"
#include "economy/offers/MOXUpsellLayer.h"
#include "framework/EventNames.h"
#include "season/MOXAllStarDataController.h"
#include "services/analytics/KZEventLogger.h"
#include "services/store/KZPurchaseManager.h"

using namespace engine;

namespace {

class Upsell : public ShopTest {
protected:
    static void offer(UpsellType type) {
        MOXUpsellDataController& offers = *data().upsells;
        // Moves the clock an hour on, so that offers made one after another in a single test lie
        // an hour apart.
        engine::clock().simulate(static_cast<double>(engine::clock().seconds()) + 3600);
        data().stars->setupSpecialPlayersList();
        // The pool of stars has to be filled before the availability check for a star player
        // below.
        offers.setStarPlayerPoolList(data().stars->getSpecialPlayersPool());
        // Runs the check for the requested kind and no other. If it says no, the function ends
        // before the popup is shown, and the test fails but carries on.
        ASSERT_TRUE(type == UpsellType::TokenBundle  ? offers.checkIAPUpsellAvailability(13)
                    : type == UpsellType::Staff      ? offers.checkStaffUpsellAvailability(true)
                    : type == UpsellType::StarPlayer ? offers.checkStarPlayerUpsellAvailability()
                                                     : offers.checkCaptainSkillUpsellAvailability(data().captain()));
        shell().displayUpsellLayer(type);
        runSeconds(1);
    }
    static const MOXUpsellModel& model() { return *data().upsells->getUpsellModel(); }
    /// As if both taps came before the popup could react.
    static void pressTwice(const std::string& button) {
        auto* item = onScreen(button)->child<MenuItem>("menuitem");
        item->activate();
        item->activate();
        runSeconds(0.5);
    }
};

TEST(StaffReason, PutsAZeroBeforeAnyLevel) {
    // The zero is a fixed prefix and not padding to two digits: level 3 gives 03, but level 12
    // gives 012. The invalid tag adds no name and no "_level_", which leaves 01.
    EXPECT_EQ(getStaffTypeInString(StaffMemberTag::BattingCoach, 3), "batting_coach_level_03");
    EXPECT_EQ(getStaffTypeInString(StaffMemberTag::FieldingCoach, 12), "fielding_coach_level_012");
    EXPECT_EQ(getStaffTypeInString(StaffMemberTag::Invalid, 1), "01");
}

TEST_F(Upsell, TokensSurviveACancelThenArriveOnceAndThePopupCloses) {
    start(2, 0);
    offer(UpsellType::TokenBundle);
    EXPECT_NE(textOf("iap_save_label"), "NA");
    press("btn_upsell_buy");
    answer("test_store_cancel");
    answer("message_box_OK");
    // The cancel must release the store again, or the purchase that follows could not start.
    EXPECT_TRUE(KZPurchaseManager::sharedManager()->isPurchaseAllowed());

    pressTwice("btn_upsell_buy");
    answer("test_store_buy");
    // 2 + 120 = 122 after two activations in a row. The press that follows comes when the tokens
    // are already in, and must not open another purchase while the popup is closing.
    EXPECT_EQ(saved("zelto_tokens"), 122);
    press("btn_upsell_buy");
    runSeconds(2);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_EQ(tokens(), 122);
}

TEST_F(Upsell, TokensAreDeclinedOnlyAfterAsking) {
    start(2, 0);
    offer(UpsellType::TokenBundle);
    press("btn_upsell_no_thanks");
    // Answering no removes the question and keeps the offer open, so it can be declined again and
    // this time confirmed.
    press("BTN_no");
    EXPECT_EQ(topScreen(), e_ScreenName::Upsell);
    EXPECT_FALSE(shows("BTN_yes"));
    press("btn_upsell_no_thanks");
    press("BTN_yes");
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Upsell, OtherOffersAreDeclinedAtOnceAndForNothing) {
    // Both balances are ample, so an offer that charged on declining would show in the totals.
    start(100, 2'000'000);
    for (UpsellType type : {UpsellType::Staff, UpsellType::StarPlayer, UpsellType::CaptainSkill}) {
        offer(type);
        press("btn_upsell_no_thanks");
        EXPECT_EQ(topScreen(), kBackdrop);
    }
    EXPECT_EQ(tokens(), 100);
    EXPECT_EQ(dollars(), 2'000'000);
}

TEST_F(Upsell, ASkillPointIsPaidForOnceAndSavedWithItsPayment) {
    start(100, 0);
    offer(UpsellType::CaptainSkill);
    // Read before the upgrade, because the captain's own record is raised by it.
    const int level = data().captain()->getBattingSkill();
    pressTwice("btn_upsell_upgrade");
    // Both values come from the save, which shows that the cost and the new level were written and
    // not just changed in memory.
    EXPECT_EQ(saved("zelto_tokens"), 100 - model().getSkillUpgradeCost());
    EXPECT_EQ(saved("skillBat"), level + 1);
    // The thanks stand in the advice panel, and pressing it closes the whole offer.
    press("PANEL_advice");
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Upsell, ASkillPointThatCannotBePaidForChangesNothing) {
    start(100, 0);
    offer(UpsellType::CaptainSkill);
    const int level = data().captain()->getBattingSkill();
    // Emptied after the offer is up, so that its availability check still saw 100 tokens and just
    // the payment fails.
    setBalance(currency_type::ZeltoTokens, 0, tokens());
    press("btn_upsell_upgrade");
    runSeconds(1);
    press("BTN_back");
    runSeconds(1);
    EXPECT_EQ(data().captain()->getBattingSkill(), level);
    press("btn_upsell_no_thanks");
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Upsell, StaffAreHiredOnceAndLatePricesDoNotHideTheThanks) {
    start(0, 1'000'000);
    offer(UpsellType::Staff);
    const MOXStaffModel& member = *model().getMOXStaffModel();
    pressTwice("btn_upsell_upgrade");
    EXPECT_EQ(saved("zelto_dollars"), 1'000'000 - member.getPrice());
    // The hired member's level is compared, since a charge alone would not prove that the staff
    // changed.
    EXPECT_EQ(data().staffData()->getCurrentMember(member.getStaffMemberTag())->getLevel(), member.getLevel());

    // Loaded prices make an open offer update itself; coming after the hire, they must leave the
    // thanks in view.
    events().dispatch(EventName::kProductsLoaded);
    EXPECT_TRUE(shows("PANEL_advice"));
    pressKey(Key::Back);
    runSeconds(0.5);
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Upsell, StaffWhoCannotBePaidForBringNoThanks) {
    start(0, 1'000'000);
    offer(UpsellType::Staff);
    setBalance(currency_type::ZeltoDollars, 0, dollars());
    // The first press leads to the shortfall popup and the second leaves it, which brings the
    // offer back without thanks.
    for (const char* button : {"btn_upsell_upgrade", "BTN_back"}) {
        press(button);
        runSeconds(1);
    }
    EXPECT_FALSE(shows("PANEL_advice"));
    press("btn_upsell_no_thanks");
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Upsell, AStarGoesOnUnpaidToTakeSomebodysPlace) {
    start(0, 2'000'000);
    offer(UpsellType::StarPlayer);
    press("btn_sign_star_player");
    runSeconds(0.5);
    // Pressing the thanks away leads on to the choice of whom to replace. The cash is untouched so
    // far, as signing from the offer does not charge for the star.
    press("PANEL_advice");
    EXPECT_EQ(screens(), (std::vector{kBackdrop, e_ScreenName::ReplacePlayer}));
    EXPECT_EQ(dollars(), 2'000'000);
}

} // namespace
