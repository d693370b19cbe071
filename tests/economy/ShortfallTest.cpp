/*
 * Checks what happens when a player lacks cash, tokens or energy drinks. For currency, a refused
 * deduction brings up a popup that sells missing cash for tokens or leads to the store, and a
 * transaction event then tells the asker to carry on. For drinks, a screen offers a refill, a
 * video or the wait, and closes once enough are held. Balances are mostly read from the save, or
 * after the popup has closed, to show that a purchase was charged once and kept.
 */
#include "ShopTest.h"
#include "economy/store/MOXNotEnoughEnergyDrinksPopup.h"
#include "framework/EventNames.h"
#include "framework/ScreenState.h"

using namespace engine;

namespace {

class Shortfall : public ShopTest {
protected:
    static void ask(currency_type currency, int price, const std::string& message = "") {
        // The deduction must be refused, and the refusal itself opens the popup; the transaction
        // type passed here is what the event later carries.
        EXPECT_FALSE(
            shell().isCurrencyDeductionPossible(currency, price, true, message, CurrencyTransactionType::StaffUpgrade));
        runSeconds(1);
    }

    // Declared before the subscription whose callback writes to it, so it is still alive when that
    // subscription ends.
    std::vector<int> resumed;
    Subscription listener = events().listen(EventName::kTransaction,
                                            [this](Object* type) { resumed.push_back(cast<Integer>(type)->value()); });
};

// Of the 60,000 asked for, 48,000 are held, so 12,000 are on sale. Afterwards the save holds the
// full 60,000: the popup tops up the balance and leaves the deduction to whoever hears the event.
TEST_F(Shortfall, BuysExactlyTheMissingCashOnceAndResumesThePurchase) {
    start(20, 48'000);
    ask(currency_type::ZeltoDollars, 60'000);
    EXPECT_EQ(textOf("message_question_Label"), "BUY THE MISSING\n 12,000 IN CASH");
    EXPECT_EQ(textOf("for_label_value"), std::to_string(tokensFor(12'000)));
    EXPECT_FALSE(shows("BTN_get_more"));

    press("BTN_confirm_buy");
    // A second press and the Back key follow the first; neither may charge again, and the event
    // must still come exactly once.
    press("BTN_confirm_buy");
    pressKey(Key::Back);
    runSeconds(1);
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_EQ(saved("zelto_tokens"), 20 - tokensFor(12'000));
    EXPECT_EQ(saved("zelto_dollars"), 60'000);
    EXPECT_EQ(resumed, std::vector{static_cast<int>(CurrencyTransactionType::StaffUpgrade)});
}

TEST_F(Shortfall, TooFewTokensForTheCashLeadToTheStoreAndBack) {
    start(1, 0);
    ask(currency_type::ZeltoDollars, 60'000, "Not enough for him");
    EXPECT_EQ(textOf("message_statement_Label"), "NOT ENOUGH FOR HIM");
    press("BTN_confirm_buy");
    answer("message_box_OK");
    EXPECT_EQ(topScreen(), e_ScreenName::CurrencyBuy);
    tap(onScreen("buy_tokens_50"));
    answer("test_store_buy");

    // Back leaves the store for the popup, which is still open underneath. Nothing has resumed
    // yet, because buying tokens does not buy the cash: that takes another press of the confirm
    // button, paid from 1 + 50 = 51 tokens.
    pressKey(Key::Back);
    runSeconds(1);
    EXPECT_TRUE(resumed.empty());
    press("BTN_confirm_buy");
    runSeconds(1);
    EXPECT_EQ(tokens(), 51 - tokensFor(60'000));
    EXPECT_EQ(resumed.size(), 1U);
}

TEST_F(Shortfall, MissingTokensOnlyLeadToTheStore) {
    start(1, 0);
    ask(currency_type::ZeltoTokens, 10);
    EXPECT_FALSE(shows("BTN_confirm_buy"));
    press("BTN_get_more");
    runSeconds(1);
    // Back uncovers one screen at a time: first the store is on top, then the popup that led to
    // it, and after the second press the backdrop.
    for (e_ScreenName expected : {e_ScreenName::CurrencyBuy, e_ScreenName::NotEnoughCurrency}) {
        EXPECT_EQ(topScreen(), expected);
        pressKey(Key::Back);
        runSeconds(1);
    }
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_TRUE(resumed.empty());
}

TEST_F(Shortfall, OverAMatchItPaysForTheCashResumesNothingAndSaysWhenItIsLeft) {
    start(20, 48'000);
    std::vector<std::string> told;
    // Both callbacks write to `told`, which is declared first and so outlives them.
    const Subscription store = events().listen(EventName::kOpenBuyCurrencyScreen, [&] { told.emplace_back("store"); });
    const Subscription back =
        events().listen(EventName::kMakeFastTrackAssetsVisible, [&] { told.emplace_back("back"); });
    Node* match = Layer::create();
    scene()->addChild(match, 1000);
    // The popup is a child of the match layer and not a screen of the shell, so its buttons are
    // looked up under that layer.
    const auto pressOverMatch = [&](const std::string& button) {
        const Node* menu = match->findDescendant(button);
        ASSERT_NE(menu, nullptr) << button;
        tap(menu->child("menuitem"));
        runSeconds(1);
    };

    shell().addEngineNotEnoughCurrency(match, currency_type::ZeltoDollars, 60'000);
    runSeconds(1);
    pressOverMatch("BTN_confirm_buy");
    EXPECT_EQ(dollars(), 60'000);
    // The event carries PlainDeduction here, a type that names no purchase to resume.
    EXPECT_EQ(resumed, std::vector{static_cast<int>(CurrencyTransactionType::PlainDeduction)});

    shell().addEngineNotEnoughCurrency(match, currency_type::ZeltoTokens, 500);
    runSeconds(1);
    pressOverMatch("BTN_back");
    // Leaving by Back reports the return alone; an entry for the store would mean that the wrong
    // event was sent.
    EXPECT_EQ(told, std::vector<std::string>{"back"});
    EXPECT_EQ(topScreen(), kBackdrop);
}

class Energy : public ShopTest {
protected:
    void runDry(int tokenBalance, int drinksHeld, int videosLeft = 5) {
        start(tokenBalance, 0);
        // The second argument is the time at which the storage will be full. With room for 5, 2
        // held and 10 minutes a drink, that is 3 * 10 * 60 = 1,800 seconds from now.
        data().user->setEnergyDrinksData(drinksHeld,
                                         engine::clock().seconds() + (capacity - drinksHeld) * minutesPerDrink * 60,
                                         true, videosLeft, capacity, minutesPerDrink);
        go(e_ScreenName::NotEnoughEnergyDrinks);
    }
    static int drinks() { return data().user->getUserCurrencyData()->getAvailableEnergyDrinks(); }

    const int capacity = energyRule("storageCapacity");
    const int minutesPerDrink = energyRule("replenishTime");
    const int perMatch = energyRule("matchCost");
};

TEST(EnergyCountdown, RunsToTheNextDrinkOrToAFullStorage) {
    // 3,909 seconds are 1 hour, 5 minutes and 9 seconds, shown whole when the second argument is
    // 0. With 2 the result is 69 seconds, which is 3,840 seconds or 64 minutes less.
    EXPECT_EQ(formatEnergyCountdown(3909, 2), "00:01:09");
    EXPECT_EQ(formatEnergyCountdown(3909, 0), "01:05:09");
}

TEST_F(Energy, ClosesByItselfWhenTheWaitIsOver) {
    // One drink short of a match, so the next one to arrive ends the wait. With no videos left,
    // the panel that offers them is hidden.
    runDry(0, perMatch - 1, 0);
    EXPECT_FALSE(shows("PANEL_watch"));
    runSeconds(minutesPerDrink * 60 - 30);
    // Stopping 30 seconds early leaves a little under 30, as opening the screen took time too;
    // hence the check for twenty-odd seconds and not for an exact value.
    EXPECT_TRUE(textOf("timer_val_label").starts_with("00:00:2")) << textOf("timer_val_label");
    runSeconds(31);
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_EQ(drinks(), perMatch);
}

TEST_F(Energy, FillsUpOnceAndClosesWhenTheDrinksHaveLanded) {
    const int price = (capacity - 1) * energyRule("refillCost");
    // Twice the price is held, so a second charge could be paid and would show: the save would
    // hold 0 tokens and not `price`.
    runDry(2 * price, 1);
    EXPECT_EQ(textOf("now_multiplier_label"), " x" + std::to_string(capacity - 1));
    EXPECT_EQ(textOf("now_currency_val"), std::to_string(price));
    press("BTN_now");
    press("BTN_now");
    EXPECT_EQ(saved("zelto_tokens"), price);
    EXPECT_EQ(saved("energy_drinks"), capacity);
    runSeconds(1);
    // The drinks are already saved, but the screen stays until their flight is over.
    EXPECT_EQ(topScreen(), e_ScreenName::NotEnoughEnergyDrinks);
    runSeconds(1);
    EXPECT_EQ(topScreen(), kBackdrop);
}

TEST_F(Energy, WithoutTokensItWaitsUnderTheShortfallPopup) {
    runDry(3, perMatch - 1);
    press("BTN_now");
    // Time enough for the missing drink to arrive. The energy screen must not close while the
    // shortfall popup covers it; it goes once that popup is left.
    runSeconds(minutesPerDrink * 60 + 10);
    EXPECT_EQ(screens(),
              (std::vector{kBackdrop, e_ScreenName::NotEnoughEnergyDrinks, e_ScreenName::NotEnoughCurrency}));
    press("BTN_back");
    runSeconds(1);
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_EQ(tokens(), 3);
}

TEST_F(Energy, AVideoPaysOnlyWhenWatchedToTheEnd) {
    runDry(0, 0);
    press("BTN_energy_drink_free");
    runSeconds(1);
    // Closed before its end, the video pays nothing. It does not use up one of the 5 videos
    // either, which is why 4 are left after the second is watched through.
    answer("rewarded_video_close");
    EXPECT_EQ(drinks(), 0);
    EXPECT_FALSE(shows("PANEL_advice"));

    press("BTN_energy_drink_free");
    runSeconds(9);
    EXPECT_EQ(saved("energy_drinks"), energyRule("videoReward"));
    EXPECT_EQ(saved("video_rewards_left"), 4);
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_FALSE(ScreenState::getInstance()->getIsAdPlaying());
}

TEST_F(Energy, WithNoVideoItSaysSoAndThenOffersItsUsualHelp) {
    host::config().set("video.answer", "none");
    runDry(0, 0);
    press("BTN_energy_drink_free");
    runSeconds(2);
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(shows("PANEL_advice"));
    EXPECT_EQ(screenOnTop().getStringHelpHUD(), "not_enough_energy_drinks_no_ads");
    // Pressing the advice away puts the usual help text back in place of the one about missing
    // videos.
    press("PANEL_advice");
    EXPECT_EQ(screenOnTop().getStringHelpHUD(), "not_enough_energy_drinks_popup");
    press("BTN_back");
    EXPECT_EQ(topScreen(), kBackdrop);
}

} // namespace
