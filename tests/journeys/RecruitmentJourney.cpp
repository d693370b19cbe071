/*
 * Signs stars by negotiation, by a season contract and through the agent's offer, and checks after
 * a kill that the save lists the right stars and that each was paid for once. The fixture plays
 * the first season, sets the purse and opens the market; the tests then compare signings() and the
 * wallet with amounts read from the screen before paying. A price must be read while its label is
 * still showing, because the screens change once the deal is done.
 */
#include <gmock/gmock.h>

#include "WalletJourney.h"

namespace {

constexpr const char* kMarket = "recruit_home_layer";
constexpr const char* kAgentsOffer = "recruitment_upsell_layer";
constexpr int kFortune = 9'000'000;

class RecruitmentJourney : public WalletJourney {
protected:
    /// Plays the first season, and opens the market with that much money.
    void openMarket(int dollarBalance, int tokenBalance = 0) {
        // The first season is played before the purse is set, so nothing earned on the way adds to
        // it. reopenWith takes tokens first, the reverse of this method's order.
        launch();
        until(kAgentsOffer);
        reopenWith(tokenBalance, dollarBalance);
        relaunch();
    }

    void relaunch() {
        open();
        until(kMarket);
        closeHelp();
    }

    // Hides the base version, which is not virtual: calls from this class and its tests wait for
    // the help to appear, while choose() and goHome() in the base still close it without waiting.
    void closeHelp() {
        wait(2);
        WalletJourney::closeHelp();
    }

    /// Opens the card of the first star who can still be had, and gives his id.
    std::string openCard() {
        // Remembers the latest star row until the first view button turns up. With star_4 signed
        // and star_7 still free, the button follows star_7, so "7" is returned.
        std::string row;
        for (const Node& node : tree()) {
            if (node.name.starts_with("star_")) row = node.name;
            if (node.image == "BTN_view.png") break;
        }
        run("tap " + row);
        awaitScreen("allstar_card_layer");
        closeHelp();
        return row.substr(std::string_view("star_").size());
    }

    /// Moves the opening offer by some steps, and then makes offers.
    std::string negotiate(int steps, int offers) {
        const std::string star = openCard();
        press("BTN_negotiate");
        closeHelp();
        const char* arrow = steps > 0 ? "BTN_arrow_increase_offer" : "BTN_arrow_decrease_offer";
        // The sign of steps picks the arrow and its size the number of presses. Pressing ends
        // early once the arrow is disabled, so -9 means as low as the offer goes, at most nine
        // steps down.
        for (int i = 0; i < std::abs(steps) && canPress(arrow); ++i) press(arrow);
        for (int i = 0; i < offers; ++i) {
            press("BTN_make_offer");
            closeHelp();
        }
        return star;
    }

    std::vector<std::string> signings() const {
        const Json::Value user = readSave("userData.json");
        std::vector<std::string> ids;
        // A const Json::Value gives null for an absent key, and looping over null does nothing, so
        // a save without signings yields an empty list. The order is that of the save, which
        // ElementsAre relies on.
        for (const Json::Value& contract : user["single_season_star_players"])
            ids.push_back(contract["player_id"].asString());
        return ids;
    }
};

} // namespace

TEST_F(RecruitmentJourney, EveryEndOfTheTalksSurvivesAKill) {
    openMarket(kFortune);
    // One star for each end of the talks: signed at the first offer, signed after four offers, and
    // lost. The lost one's id is dropped, as he must not be among the signings.
    const std::string accepted = negotiate(3, 1);
    const std::string contested = negotiate(-1, 4);
    negotiate(-9, 2);
    EXPECT_EQ(topScreen(), kMarket);

    relaunch();
    EXPECT_THAT(signings(), testing::ElementsAre(accepted, contested));
    EXPECT_EQ(std::ranges::count(tree(), "PANEL_signed_by_you.png", &Node::image), 2);
    EXPECT_TRUE(find("player_gone"));
}

TEST_F(RecruitmentJourney, AStarBoughtWithChangedTokensIsReSignedASeasonLater) {
    // Without dollars the whole price has to be changed from tokens, so the dollar balance must
    // end at exactly 0.
    openMarket(0, 900);
    const std::string star = openCard();
    const int price = amountOn("asking_price_val");
    press("BTN_season_contract");
    closeHelp();
    doubleTap("BTN_confirm_buy");
    wait(3);
    closeHelp();
    EXPECT_EQ(topScreen(), kMarket);
    relaunch();
    ASSERT_THAT(signings(), testing::ElementsAre(star));
    EXPECT_EQ(tokens(), 900 - tokensFor(price));
    EXPECT_EQ(dollars(), 0);

    until("re_sign_players_layer");
    reopenWith(0, kFortune);
    until("re_sign_players_layer");
    closeHelp();
    // The second tap must not pay again: below, the fortune is down by one price, the same as a
    // season earlier.
    doubleTap("BTN_re-sign_player");

    open();
    until("re_sign_players_layer");
    closeHelp();
    EXPECT_FALSE(canPress("BTN_re-sign_player"));
    EXPECT_EQ(dollars(), kFortune - price);
    until("season_home_layer");
    EXPECT_THAT(signings(), testing::ElementsAre(star));
}

TEST_F(RecruitmentJourney, TheAgentsOfferIsSignedOnceItsShortfallIsMadeUp) {
    launch();
    until("division_change_layer");
    reopenWith(900, 7);
    until(kAgentsOffer);
    closeHelp();
    EXPECT_FALSE(canPress("BTN_store"));
    const int purse = tokens();
    const int missing = amountOn("recruitment_player_cost_label") - dollars();
    ASSERT_GT(missing, 0);
    // Backing out of the confirmation must sign nobody and leave the offer open for a second try.
    for (const char* button : {"btn_recruitment_sign_player", "BTN_back", "btn_recruitment_sign_player"}) press(button);
    EXPECT_THAT(signings(), testing::IsEmpty());

    doubleTap("BTN_confirm_buy");
    awaitScreen(kMarket);
    // Only the shortfall is changed into dollars. At a cost of 5,000 and 7 dollars in hand that
    // would be 4,993, and the purchase then uses up every dollar.
    expectWallet(purse - tokensFor(missing), 0);
    EXPECT_EQ(signings().size(), 1U);
}

TEST_F(RecruitmentJourney, TheUpgradeButtonLeadsToTheAgentAndBack) {
    openMarket(kFortune);
    run("tap agent_level_2");
    press("BTN_upgrade_agent");
    EXPECT_EQ(topScreen(), "staff_member_simplified_layer");
    until(kMarket);
    EXPECT_TRUE(shows("TAP A PLAYER"));
}
