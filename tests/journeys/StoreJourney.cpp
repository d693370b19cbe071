/*
 * Buys tokens, dollars, staff, skills, stars and energy drinks, and checks that a completed deal
 * is charged once while a declined or failed one costs nothing. Every test begins with a started
 * career, sets a purse with reopenWith() and meets the offers which that purse brings up.
 * expectWallet() compares the balances on screen and then relaunches, so it also brings back an
 * offer just declined or leads on to the next. The energy tests empty the storage first and refill
 * it by waiting, by video or with tokens.
 */
#include "WalletJourney.h"

namespace {

constexpr const char* kOffer = "upsell_layer";
constexpr const char* kEnergyPopup = "not_enough_energy_drinks_popup";

class StoreJourney : public WalletJourney {
protected:
    StoreJourney() { startCareer(); }

    int drinks() const { return saved("currency", "energy_drinks"); }

    /// Asks for a match with an empty storage.
    void runDry() {
        open();
        // The wait of zero serves to read the game's own clock from the reply.
        const auto now = static_cast<long>(run("wait 0")["now"].asDouble());
        // Drinks and timestamp must agree: none in store means the full refill time lies ahead.
        // The replenish time is in minutes, so a capacity of 5 at 10 minutes each would give 3,000
        // seconds.
        const long fullAt = now + energyRule("storageCapacity") * energyRule("replenishTime") * 60;
        editSave(FileName::kUserData, [&](Json::Value& save) {
            save["currency"]["energy_drinks"] = "0";
            save["currency"]["projected_energy_full_timestamp"] = std::to_string(fullAt);
        });
        open();
        until(kEnergyPopup);
        wait(1);
    }

    /// Turns down every other offer on the way to the knock-outs.
    void playUntilAStarIsOffered() {
        constexpr int kMostOffers = 30;
        // The limit ends the loop if no star turns up; the caller then fails on the missing button
        // instead of playing for ever.
        for (int offers = 0; offers < kMostOffers && !canPress("btn_sign_star_player"); ++offers) {
            if (topScreen() == kOffer) press("btn_upsell_no_thanks");
            if (canPress("BTN_yes")) press("BTN_yes");
            until(kOffer);
            wait(1);
        }
    }

    /// Lets the token offers reach the lowest divisions too.
    void publishTokenOffers() const {
        Json::Value offers = table("upsellData.json");
        for (Json::Value& offer : offers) offer["division_threshold"] = 15;
        Json::Value remote;
        // The offers go in as a string holding JSON, not as a nested array, so they are encoded
        // once here and again with the whole document. A launch must follow for the game to read
        // them.
        remote["upsell_data"] = engine::toJson(offers);
        std::ofstream(saveDir() / "cloud/remote_config.json") << engine::toJson(remote);
    }
};

TEST_F(StoreJourney, OnlyACompletedPurchasePaysAndAKillAmongTheCoinsLosesNothing) {
    configure("[store]\nanswer = fail\n");
    reopenWith(3, 1234);
    // The running game still has the failing store, as options apply from the next launch. That is
    // the one at the end of expectWallet, after which the store asks whether to buy or cancel.
    configure("");
    for (const char* button : {"BTN_store", "buy_tokens_50", "message_box_OK"}) press(button);
    expectWallet(3, 1234);

    for (const char* button : {"BTN_store", "buy_tokens_50", "test_store_cancel", "message_box_OK", "buy_tokens_120"})
        press(button);
    // Killed 0.4 seconds after the purchase, while its coins are on their way; the 120 tokens must
    // be in the save already.
    run("tap test_store_buy");
    wait(0.4);
    open();
    until(kHome);
    press("BTN_store");
    const Json::Value bundle = table("currencyData.json")["zelto_dollars"]["bundles"][0];
    doubleTap("buy_dollars_" + bundle["quantity"].asString());
    run("background");
    run("foreground");
    expectWallet(3 + 120 - bundle["price"].asInt(), 1234 + bundle["quantity"].asInt());
}

TEST_F(StoreJourney, MakingUpAShortfallFinishesTheHiring) {
    constexpr int kMissing = 19'000;
    // The tokens cover the shortfall with 3 to spare and the dollars are short by exactly that
    // much, so a single payment ends at 3 and 0.
    reopenWith(3 + tokensFor(kMissing), staffPrice("batting", 1) - kMissing);
    goHome();
    for (const char* button : {"BTN_team", "bat_upgrade", "btn_upsell_upgrade"}) choose(button);
    hammer("BTN_confirm_buy");
    expectWallet(3, 0);
    EXPECT_EQ(saved("staff", "bat_coach_level"), 1);
}

TEST_F(StoreJourney, SkillAndStaffOffersAreDeclinedForNothingAndTakenForGood) {
    // Enough for the bowling coach with 1,234 left over, so a second charge by the hammering would
    // show.
    const int purse = staffPrice("bowling", 1) + 1234;
    reopenWith(0, purse);
    press("btn_upsell_no_thanks");
    expectWallet(0, purse);
    hammer("btn_upsell_upgrade");
    expectWallet(0, 1234);
    EXPECT_EQ(saved("staff", "bat_coach_level"), 0);
    EXPECT_EQ(saved("staff", "bowl_coach_level"), 1);

    const int bowling = saved("captain", "skillBowl");
    // With tokens and no dollars the offer changes from staff to a skill point.
    reopenWith(200, 0);
    press("btn_upsell_no_thanks");
    expectWallet(200, 0);
    const int price = amountOn("upgrade_cost_label");
    hammer("btn_upsell_upgrade");
    expectWallet(200 - price, 0);
    EXPECT_EQ(saved("captain", "skillBowl"), bowling + 1);
}

TEST_F(StoreJourney, OneTokenOfferIsDeclinedAndTheNextTaken) {
    publishTokenOffers();
    open();
    reopenWith(3, 1234);
    press("btn_upsell_no_thanks");
    press("BTN_yes");
    expectWallet(3, 1234);
    const int offered = amountOn("iap_currency_val");
    press("btn_upsell_buy");
    hammer("test_store_buy");
    awaitScreen(kHome);
    expectWallet(3 + offered, 1234);
}

TEST_F(StoreJourney, OneStarIsDeclinedAndTheNextPaidForWhenHeTakesAPlace) {
    reopenWith(0, 3'000'000);
    playUntilAStarIsOffered();
    // Read only now, because the matches played on the way may have changed the balance.
    const int before = dollars();
    for (const char* button : {"btn_upsell_no_thanks", "BTN_back", "BTN_Play"}) press(button);
    waitFor("the next star", [this] { return canPress("btn_sign_star_player"); });
    const int price = amountOn("star_player_cost_label");
    press("btn_sign_star_player");
    press("PANEL_advice");
    // Signing alone is free; the price falls due when the star replaces the player on the card
    // tapped next.
    EXPECT_EQ(dollars(), before);
    doubleTap("player_card_11");
    awaitScreen("scrollable_pre_match");
    expectWallet(tokens(), before - price);
    EXPECT_EQ(readSave(FileName::kUserData)["special_player_ids"].size(), 1U);
}

TEST_F(StoreJourney, EnergyIsWaitedForWatchedForAndBought) {
    runDry();
    // Just long enough to refill what one match costs, after which the game goes on to the match
    // unasked. The drinks are still there before it begins.
    skip(energyRule("matchCost") * energyRule("replenishTime") * 60);
    awaitScreen("scrollable_pre_match");
    open();
    EXPECT_EQ(drinks(), energyRule("matchCost"));

    runDry();
    press("BTN_energy_drink_free");
    // The kill comes while the drinks fly, so the reward must be saved before the animation ends.
    waitFor("the drinks", [this] { return find("watched_video_anim").has_value(); });
    open();
    EXPECT_EQ(drinks(), energyRule("videoReward"));

    reopenWith(200, 0);
    runDry();
    const int price = amountOn("now_currency_val");
    hammer("BTN_now");
    expectWallet(200 - price, 0);
    EXPECT_EQ(drinks(), energyRule("storageCapacity"));
}

TEST_F(StoreJourney, TheBotWaitsForDrinksAndNeverBuysThem) {
    reopenWith(200, 0);
    runDry();
    // There are tokens enough to pay for drinks, so an unchanged balance shows that the wait was
    // sat out.
    until("scrollable_pre_match");
    EXPECT_EQ(tokens(), 200);
}

} // namespace
