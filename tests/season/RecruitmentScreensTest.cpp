/*
 * Drives the star market, the upsell, the negotiation and the re-signing screens by taps, drags
 * and button presses, then checks which screen is on top, what was charged and what a star's row
 * still shows. The fixture opens a saved career and picks one star, and its helpers build on one
 * another: openTalks() goes through openCard(), which goes through openMarket(). Tests that check
 * a charge read the balance after earn(), so the difference holds just the spending.
 */
#include <gmock/gmock.h>

#include "data/controllers/MOXUserDataController.h"
#include "economy/offers/MOXRecruitmentUpsell.h"
#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/TextUtils.h"
#include "framework/widgets/MOXPlayerCardNode.h"
#include "season/MOXAllStarDataController.h"
#include "season/recruitment/MOXReSignPlayersLayer.h"
#include "season/recruitment/OfferRange.h"
#include "support/SeasonEndTest.h"

using namespace engine;
using testing::HasSubstr;
using enum e_ScreenName;

namespace {

class Recruitment : public SeasonEndTest {
protected:
    void SetUp() override {
        saveCareer();
        open();
        StarList stars = data().stars->getAvailablePlayersListForAgentLevel(1, PlayerType::Any);
        MOXAllStarDataController::sortAllStarsListByAskingPrice(stars);
        star = stars.front();
    }

    static void earn() { data().user->collectCurrencyReward(currency_type::ZeltoDollars, 1'000'000, "test"); }
    static void currencyBought(CurrencyTransactionType type) {
        events().dispatch(EventName::kTransaction, make<Integer>(static_cast<int>(type)));
    }
    static void pressAndSettle(const char* button) {
        press(button);
        settle();
    }
    // With the flag set, going to RecruitHome lands on the market itself; without it the upsell
    // screen comes up in its place, as the test of the agent's offer relies on.
    static void openMarket() {
        settings().setFlag(SettingKey::kIsRecruitmentUpsellShown, true);
        go(RecruitHome);
    }

    // Looked up by ID on each call, so it finds the row again after a screen is rebuilt and
    // follows star when a test assigns another one.
    Node* row() const { return find("star_" + star->getPlayerID()); }
    // Searches depth first, the node itself before its children, and returns null when no sprite
    // shows the image, so it also serves to prove an image absent.
    static const Node* imageOn(const Node* node, const std::string& image) {
        if (const auto* sprite = cast<Sprite>(node); sprite && sprite->imageName() == image) return node;
        for (const auto& child : node->children())
            if (const Node* found = imageOn(child, image)) return found;
        return nullptr;
    }
    void openCard() const {
        openMarket();
        const Node* marker = imageOn(row(), "BTN_view.png");
        ASSERT_TRUE(marker);
        const Node* bar = marker->parent();
        EXPECT_NEAR(marker->position().x, 0.92F * bar->width(), 1);
        EXPECT_NEAR(marker->position().y, 0.45F * bar->height(), 1);
        tap(row());
        settle();
        ASSERT_EQ(topScreen(), AllStarCard);
        const auto* card = cast<MOXPlayerCardNode>(top().findElement("PANEL_player_card"));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getPlayer(), star.get());
    }
    void openTalks() const {
        openCard();
        pressAndSettle("BTN_negotiate");
        ASSERT_EQ(topScreen(), PlayerNegotiations);
    }
    static void step(const char* arrow, int times) {
        for (int i = 0; i < times; ++i) press(arrow);
    }

    Ref<AllStarPlayerData> star;
};

} // namespace

TEST(OfferRange, StaysBetweenTheLastRefusalAndTheAskingPrice) {
    // The opening offer lies three steps under the asking price: 1,000,000 - 3 * 100,000 =
    // 700,000. Once that is refused the floor is 800,000, so move(-1) can't go lower, and move(5)
    // stops at the asking price, where a further refusal changes nothing. With 50,000 and steps of
    // 20,000 the start would be -10,000 and is held at 0.
    OfferRange range(1'000'000, 100'000);
    EXPECT_EQ(range.offer(), 700'000);
    range.refused();
    range.move(-1);
    EXPECT_EQ(range.offer(), 800'000);
    range.move(5);
    range.refused();
    EXPECT_EQ(range.offer(), 1'000'000);
    EXPECT_EQ(OfferRange(50'000, 20'000).offer(), 0);
}

TEST_F(Recruitment, TheAgentsOfferSignsATenthCheaper) {
    EXPECT_EQ(MOXRecruitmentUpsell::discounted(15), 14);
    earn();
    const int before = dollars();
    go(RecruitHome);
    ASSERT_EQ(topScreen(), RecruitmentUpsell);
    EXPECT_THAT(helpText(), HasSubstr(star->getLastName()));
    pressAndSettle("btn_recruitment_sign_player");
    EXPECT_EQ(topScreen(), RecruitHome);
    // Dividing first is exact for prices that are multiples of ten, such as 1,000 to 900; for 15
    // it would give 9, not the 14 that discounted() returns.
    EXPECT_EQ(before - dollars(), star->getPlayerPrice() / 10 * 9);
}

TEST_F(Recruitment, StarsBeyondTheAgentCannotBeOpenedAndLeavingAsksFirst) {
    openMarket();
    tap(find("agent_level_2"));
    settle();
    StarList stars = data().stars->getAvailablePlayersListForAgentLevel(2, PlayerType::Any);
    MOXAllStarDataController::sortAllStarsListByAskingPrice(stars);
    star = stars.front();
    ASSERT_TRUE(row());
    EXPECT_FALSE(imageOn(row(), "BTN_view.png"));
    tap(row());
    EXPECT_EQ(topScreen(), RecruitHome);
    EXPECT_TRUE(find("BTN_upgrade_agent"));

    pressAndSettle("BTN_next");
    pressAndSettle("BTN_no");
    EXPECT_EQ(topScreen(), RecruitHome);
    EXPECT_FALSE(find("BTN_yes"));
}

TEST_F(Recruitment, BuyingOutrightChargesOnceAndReturnsToTheMarket) {
    earn();
    const int before = dollars();
    openCard();
    press("BTN_season_contract");
    // The purchase event arrives while the signing is still settling, and must not charge the
    // price a second time.
    currencyBought(CurrencyTransactionType::StarPlayerCard);
    settle();
    EXPECT_EQ(topScreen(), RecruitHome);
    EXPECT_EQ(before - dollars(), star->getPlayerPrice());
    tap(row());
    EXPECT_EQ(topScreen(), RecruitHome);
}

TEST_F(Recruitment, TwoInsultsEndTheTalks) {
    openTalks();
    const Node* offer = top().nodeNamed("PANEL_your_offer_small");
    const Vec2 grip = offer->toScene(offer->size().centre());
    // Drags the offer down until it bottoms out at 0. An offer that low is an insult; a second
    // insult closes the talks and dims the star's row.
    drag(grip, grip - Vec2{0, 700}, 20);
    EXPECT_EQ(text("panel_your_offer_value"), "0");
    pressAndSettle("BTN_make_offer");
    EXPECT_THAT(helpText(), HasSubstr("insulted"));
    pressAndSettle("BTN_make_offer");
    ASSERT_EQ(topScreen(), RecruitHome);
    EXPECT_LT(row()->findDescendant("cell_bg_sprite")->opacity(), 255);
}

TEST_F(Recruitment, ARivalsBidIsTheOnlyPriceLeft) {
    earn();
    const int before = dollars();
    openTalks();
    step("BTN_arrow_decrease_offer", 1);
    // After the third offer a rival's bid replaces the range: the arrows go dead and the next
    // press signs at that price rather than at the asking price.
    for (int offer = 0; offer < 3; ++offer) pressAndSettle("BTN_make_offer");
    const int price = star->getRivalOfferedPrice();
    ASSERT_GT(price, 0);
    EXPECT_EQ(text("panel_offer_price_value"), formatNumberByAddingCommas(price));
    EXPECT_FALSE(top().buttonNamed("BTN_arrow_increase_offer")->isEnabled());
    EXPECT_FALSE(top().buttonNamed("BTN_arrow_decrease_offer")->isEnabled());
    pressAndSettle("BTN_make_offer");
    EXPECT_EQ(topScreen(), RecruitHome);
    EXPECT_EQ(before - dollars(), price);
}

TEST_F(Recruitment, AnAcceptedOfferWaitsForTheMoney) {
    openTalks();
    step("BTN_arrow_increase_offer", 4);
    pressAndSettle("BTN_make_offer");
    ASSERT_EQ(topScreen(), NotEnoughCurrency);
    EXPECT_FALSE(star->getIsStarPlayerSignedByUser());

    earn();
    const int before = dollars();
    top().navigateTo(CloseScreen);
    currencyBought(CurrencyTransactionType::Negotiation);
    settle();
    EXPECT_EQ(topScreen(), RecruitHome);
    EXPECT_EQ(before - dollars(), star->getPlayerPrice());
}

TEST_F(Recruitment, ReSigningResumesOnlyAfterItsOwnCurrencyPurchase) {
    star->setupStarPlayerForReSigning(1'234'567);
    auto& presenter = shell().state().screens;
    bool canPay = false;
    int timesDone = 0;
    auto* screen = MOXReSignPlayersLayer::create([&](auto...) { ++timesDone; }, presenter.hud, {star});
    // Returns the old value and sets the new one, so the first attempt fails for want of money and
    // a second would succeed.
    screen->setReSignPlayerCallback([&](AllStarPlayerData*) { return std::exchange(canPay, true); });
    presenter.open(screen, Display::Replace);
    settle();
    EXPECT_EQ(cast<MOXBaseLayer>(row())->labelNamed("player_price_label")->text(), "1,234,567");

    tap(find("BTN_re-sign_player"));
    // A purchase made for another reason drops the waiting request, so the ReSign event after it
    // finds nothing to resume. Had either event retried, the callback would have returned true and
    // the star would be signed.
    currencyBought(CurrencyTransactionType::StaffUpgrade);
    currencyBought(CurrencyTransactionType::ReSign);
    EXPECT_FALSE(star->getIsSignedForNextSeason());

    canPay = false;
    tap(find("BTN_re-sign_player"));
    currencyBought(CurrencyTransactionType::ReSign);
    settle();
    EXPECT_FALSE(find("BTN_re-sign_player"));
    const Node* marker = imageOn(row(), "PANEL_signed_by_you.png");
    ASSERT_TRUE(marker) << "in the button's place";
    EXPECT_EQ(marker->anchor(), anchor::kRight);
    EXPECT_NEAR(marker->position().x, 0.99F * row()->width(), 1);
    EXPECT_NEAR(marker->position().y, 0.225F * row()->height(), 1);
    press("BTN_next");
    EXPECT_EQ(timesDone, 1);
}
