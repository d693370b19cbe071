/*
 * Tests hiring and upgrading staff from the staff pages, the staff menu and the upgrade offers on
 * other screens. The fixture reads levels and prices from the staff data, and a shared helper buys
 * one level by double tap and checks the price, the message and the money left. Most tests set the
 * dollars first, since the outcome depends on what the player can afford. Assistants are the
 * exception: they cost tokens and, once bought, can be changed freely.
 */
#include "framework/EventNames.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/support/TextUtils.h"
#include "support/ClubTest.h"
#include "team/staff/StaffRoles.h"

using namespace engine;
using enum StaffMemberTag;

namespace {

constexpr int kFortune = 50'000'000;

class StaffScreens : public ClubTest {
protected:
    static int levelOf(StaffMemberTag tag) { return staff().getCurrentMember(tag)->getLevel(); }
    static int nextPrice(StaffMemberTag tag) { return staff().getNextMember(tag)->getPrice(); }
    // Finds a page by its role's layout name and gives null when that page is not on show, so it
    // also tells which page is open.
    static MOXBaseLayer* page(StaffMemberTag tag) { return cast<MOXBaseLayer>(shown(staffRole(tag).layout)); }

    /// Checks that a double tap on the button buys one level, at the price shown, and that the help says so.
    static void upgradeByDoubleTap(StaffMemberTag tag, const std::string& button) {
        // Both are read before the tap, while there still is a next member. At the top level there
        // is none, so the helper must not be called there.
        const int level = levelOf(tag), left = dollars() - nextPrice(tag);
        EXPECT_TRUE(shown(formatNumberByAddingCommas(nextPrice(tag))));
        ASSERT_TRUE(shown(button)) << button << " at level " << level;
        const Node* item = shown(button)->child("menuitem");
        // Worked out once, because the first tap may change or remove the button while the second
        // must land on the same place.
        const Vec2 place = item->toScene(item->size().centre());
        bool congratulated = false;
        // The second tap comes 0.1 seconds after the first. The message is looked for after both
        // pauses, as it may show in only one of them.
        for (const double pause : {0.1, 0.6}) {
            tap(place);
            runSeconds(pause);
            congratulated |= shown(staffUpgradedMessage(staffRole(tag))) != nullptr;
        }
        EXPECT_TRUE(congratulated);
        EXPECT_EQ(levelOf(tag), level + 1);
        EXPECT_EQ(dollars(), left);
        settle();
    }
};

TEST_F(StaffScreens, EachPageUpgradesItsRoleToTheTop) {
    setDollars(kFortune);
    for (const StaffMemberTag tag : {BattingCoach, BowlingCoach, FieldingCoach, Agent}) {
        goTo(e_ScreenName::Staff, tag);
        ASSERT_TRUE(page(tag));
        // The start level is read once and then counted up, as each call buys exactly one. The
        // button says hire only at level 0.
        for (int level = levelOf(tag); level < MOXUserStaffData::kTopLevel; ++level)
            upgradeByDoubleTap(tag, level == 0 ? "BTN_hire" : "BTN_upgrade");

        // Nobody is left to hire: no button, and no portrait of a next member.
        EXPECT_FALSE(shown("BTN_hire") || shown("BTN_upgrade") || shown(staffRole(tag).avatarElement));
        EXPECT_EQ(page(tag)->getStringHelpHUD(), staffRole(tag).layout + std::string("_max"));
        choose("BTN_back");
    }
}

// The help is the page's, so it is no help of the staff screen's that could hold the key back.
TEST_F(StaffScreens, PagerWrapsRoundAndTheBackKeyLeavesFromAnyPage) {
    // With no valid role the screen opens at the batting coach. One step left of it wraps round to
    // the assistant.
    goTo(e_ScreenName::Staff, Invalid);
    ASSERT_TRUE(page(BattingCoach));
    choose("ICON_arrow_left");
    ASSERT_TRUE(page(Assistant));

    // Opens the page's advice, so that the back key is pressed while help is on show.
    tap(shown("PANEL_advice_small")->child("menuitem"));
    pressKey(Key::Back);
    runSeconds(1);
    EXPECT_NE(topScreen(), e_ScreenName::Staff);
}

TEST_F(StaffScreens, APageLeftRightAfterItsUpgradeDoesNotBlockTheNext) {
    setDollars(kFortune);
    goTo(e_ScreenName::Staff, BattingCoach);
    const MOXBaseLayer* upgraded = page(BattingCoach);
    tap(shown("BTN_hire")->child("menuitem"));
    // The page is left at once, before the upgrade has shown its help. The purchase must still
    // count, and the help must not come up later on the page that was left.
    tap(shown("ICON_arrow_right")->child("menuitem"));
    runSeconds(2);
    ASSERT_TRUE(page(BowlingCoach));
    EXPECT_EQ(levelOf(BattingCoach), 1);
    EXPECT_FALSE(upgraded->getHelpHUD() && upgraded->getHelpHUD()->getHudIsBlocking());
}

TEST_F(StaffScreens, AssistantIsBoughtOnceAndThenPickedForNothing) {
    goTo(e_ScreenName::Staff, Assistant);
    // Assistants are numbered from 1 and the list from 0, so index 1 is the price of assistant 2.
    // It is the only price taken, and the tokens must match this figure after every step.
    const int left = tokens() - staff().getAssistantsList()[1]->getPrice();
    // Assistant 2 is bought, 1 is picked without being asked, and 2 is then free because he is
    // already owned. Assistant 4 asks, but confirming leaves 2 at work and the tokens unchanged.
    for (const auto& [head, asks, atWork] : {std::tuple{2, true, 2}, {1, false, 1}, {2, false, 2}, {4, true, 2}}) {
        choose("BTN_assistant_0" + std::to_string(head));
        ASSERT_EQ(topScreen() == e_ScreenName::BuyAssistantPopup, asks) << head;
        if (asks) choose("BTN_confirm_buy");
        EXPECT_EQ(topScreen(), e_ScreenName::Staff);
        EXPECT_EQ(levelOf(Assistant), atWork);
        EXPECT_TRUE(shown(staff().getCurrentAssistant()->getImage()));
        EXPECT_EQ(tokens(), left);
    }
}

TEST_F(StaffScreens, MenuMarksWhatThePlayerCanAfford) {
    const auto isMarked = [](const char* card) {
        return top().element<MOXBaseLayer>(card)->nodeNamed("indicator_icon")->isVisible();
    };
    // Exactly the price is enough for the mark. One dollar less is not, as the direct check below
    // shows, even with a fortune as the other amount.
    setDollars(nextPrice(BowlingCoach));
    goTo(e_ScreenName::ManageTeam);
    choose("BTN_staff");
    EXPECT_TRUE(isMarked("bowling_coach_card"));
    EXPECT_FALSE(isMarked("agent_card"));
    EXPECT_FALSE(checkIfCanBuyStaffUpgrade(staff().getNextBowlingCoach(), kFortune, dollars() - 1));

    choose("bowling_coach_card");
    choose("BTN_hire");
    choose("BTN_back");
    EXPECT_TRUE(shown("IMAGE_staff_coach_bowling_level01_small.png"));
    // The hire has spent the dollars, so the mark is gone when the menu is shown again.
    EXPECT_FALSE(isMarked("bowling_coach_card"));
}

TEST_F(StaffScreens, UpgradeOfferStaysOpenUntilTheTopLevel) {
    setDollars(kFortune);
    goTo(e_ScreenName::ManageTeam);
    choose("field_upgrade");
    // The same button sells every level without the offer being opened again, unlike the staff
    // page with its two buttons.
    for (int level = 0; level < MOXUserStaffData::kTopLevel; ++level)
        upgradeByDoubleTap(FieldingCoach, "btn_upsell_upgrade");
    EXPECT_FALSE(shown("btn_upsell_upgrade") || shown("ICON_shield_level2"));
    EXPECT_EQ(top().getStringHelpHUD(), "staff_fielding_coach_layer_max");

    choose("BTN_back");
    EXPECT_TRUE(shown("IMAGE_staff_coach_fielding_level05_small.png"));
    // Only the offer of the finished role disappears; the batting one stays.
    EXPECT_FALSE(shown("field_upgrade"));
    EXPECT_TRUE(shown("bat_upgrade"));
}

TEST_F(StaffScreens, UpgradeOfferGoesOnAfterAShortfall) {
    setDollars(0);
    goTo(e_ScreenName::MorePlayers);
    choose("agent_upgrade");
    choose("btn_upsell_upgrade");
    ASSERT_EQ(topScreen(), e_ScreenName::NotEnoughCurrency);
    top().navigateTo(e_ScreenName::CloseScreen);

    // Having the money is not enough by itself: the upgrade waits for a transaction event before
    // it goes on.
    setDollars(nextPrice(Agent));
    // Both kinds of transaction move the waiting offer on by one level, to 1 and then to 2.
    for (const auto& [type, level] :
         {std::pair{CurrencyTransactionType::TeamPlayerPopup, 1}, {CurrencyTransactionType::StaffUpgrade, 2}}) {
        events().dispatch(EventName::kTransaction, Integer::create(static_cast<int>(type)));
        EXPECT_EQ(levelOf(Agent), level);
    }
}

} // namespace
