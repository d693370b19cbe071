/*
 * Checks the token store from opening to payment: which packs it lists for a given wallet, how
 * bought tokens and swapped cash are booked, and what remains after a cancel, a failure or a Back
 * key. Purchases go through the test store, answered by pressing its card or by the "store.answer"
 * setting. Balances are booked before the coins have finished flying, so several tests read the
 * save while the animation still runs.
 */
#include "ShopTest.h"
#include "economy/store/MOXBuyCurrencyLayer.h"
#include "economy/store/StoreCheckout.h"
#include "framework/EventNames.h"
#include "services/store/KZPurchaseManager.h"

using namespace engine;

namespace {

class Store : public ShopTest {
protected:
    void openStore(int tokenBalance, int dollarBalance = 0) {
        start(tokenBalance, dollarBalance);
        go(e_ScreenName::CurrencyBuy);
    }
    static void reopen() {
        press("BTN_back");
        go(e_ScreenName::CurrencyBuy);
    }
};

TEST(Saving, IsRoundedDownAndNeedsBothPrices) {
    // 1 - 0.99 / 1.99 is about 0.5025, shown as 50%. A price of 0 on either side gives no
    // percentage.
    EXPECT_EQ(getSavingText(0.99F, 1.99F), "50%");
    EXPECT_EQ(getSavingText(0.99F, 0), "NA");
    EXPECT_EQ(getSavingText(0, 1.99F), "NA");
}

TEST_F(Store, ListsOnlyWhatTheWalletHasRoomFor) {
    // Cash is judged by the sum: 99,949,999 + 50,000 makes 99,999,999, which still fits, while
    // 220,000 more does not. Tokens are judged by what is held: 50 are offered at 999 although the
    // sum passes 1,000, and none at 1,000.
    openStore(999, 99'949'999);
    EXPECT_TRUE(shows("buy_tokens_50"));
    EXPECT_TRUE(shows("buy_dollars_50000"));
    EXPECT_FALSE(shows("buy_dollars_220000"));

    setBalance(currency_type::ZeltoTokens, 1000, tokens());
    setBalance(currency_type::ZeltoDollars, 99'950'000, dollars());
    reopen();
    EXPECT_EQ(onScreen("child_bundle_view"), nullptr);
}

/// The store builds its list in code: the bar that offers it holds the tiles in view read ahead, for the wallet as it
/// stands, so that opening it from there reads no picture.
TEST_F(Store, OpensFromTheBarWithoutReadingAPicture) {
    ASSERT_TRUE(graphicsForCapture());
    start(5, 0);
    go(e_ScreenName::SeasonHome);
    // Waits for the read-ahead to finish, with a limit of 2,000 frames so that a load that hangs
    // fails the test instead of stopping it.
    for (int frames = 0; !assets().isIdle() && frames < 2000; ++frames) {
        finishBackgroundWork();
        runFrames(1);
    }
    const int reads = files().readCount();
    shell().UIButtonPressedCallback(nullptr, e_ScreenName::CurrencyBuy, nullptr);
    // Compared before another frame runs, so a picture read by the opening itself would be
    // counted.
    EXPECT_EQ(files().readCount(), reads);
    EXPECT_EQ(topScreen(), e_ScreenName::CurrencyBuy);
    EXPECT_TRUE(shows("buy_tokens_50"));
}

TEST_F(Store, SavesBoughtTokensOnceBeforeAnyCoinLands) {
    openStore(5);
    tap(onScreen("buy_tokens_120"));
    EXPECT_TRUE(isLoading());
    answer("test_store_buy");
    EXPECT_FALSE(isLoading());
    EXPECT_NE(onScreen("current_anim"), nullptr);
    // 5 + 120 are saved while the coin animation is still on screen; leaving early by Back must
    // then neither lose nor repeat them.
    EXPECT_EQ(saved("zelto_tokens"), 125);

    pressKey(Key::Back);
    runSeconds(3);
    EXPECT_EQ(topScreen(), kBackdrop);
    EXPECT_EQ(tokens(), 125);
}

TEST_F(Store, CancelledAndFailedPurchasesCostNothingAndLeaveItUsable) {
    openStore(5);
    tap(onScreen("buy_tokens_50"));
    answer("test_store_cancel");
    answer("message_box_OK");
    host::config().set("store.answer", "fail");
    tap(onScreen("buy_tokens_50"));
    answer("message_box_OK");
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(tokens(), 5);

    // With this answer the purchase goes through without a press on the card.
    host::config().set("store.answer", "buy");
    tap(onScreen("buy_tokens_50"));
    runSeconds(3);
    EXPECT_EQ(tokens(), 55);
}

TEST_F(Store, BackKeyDuringAPurchaseNeverStrandsTheLoader) {
    openStore(5);
    tap(onScreen("buy_tokens_50"));
    runSeconds(0.5);
    pressKey(Key::Back);
    runSeconds(1);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(tokens(), 5);
}

TEST_F(Store, AnOlderPurchaseIsNotMistakenForTheOneBeingMade) {
    openStore(5);
    tap(onScreen("buy_tokens_50"));
    // Another product is reported while the card for 50 tokens is up. Both must be credited: 5 +
    // 300 + 50 = 355.
    KZPurchaseManager::sharedManager()->productPurchased("tokens_300");
    answer("test_store_buy");
    runSeconds(3);
    EXPECT_EQ(tokens(), 355);
}

TEST_F(Store, SwapsTokensForCashOnceForADoubleTapAndNotOnCredit) {
    openStore(25);
    tap(onScreen("buy_dollars_50000"));
    // The second tap of the pair must be ignored. One swap costs 10 tokens, so 25 become 15; a
    // later one leaves 5, too few for the last tap, which brings a message box instead.
    tap(onScreen("buy_dollars_50000"));
    EXPECT_EQ(saved("zelto_tokens"), 15);
    EXPECT_EQ(saved("zelto_dollars"), 50'000);

    runSeconds(2);
    tap(onScreen("buy_dollars_50000"));
    runSeconds(2);
    tap(onScreen("buy_dollars_50000"));
    answer("message_box_OK");
    EXPECT_EQ(tokens(), 5);
    EXPECT_EQ(dollars(), 100'000);
}

TEST_F(Store, FromAMatchSellsOnlyTokensAndSaysWhenTheyArrive) {
    start(5, 0);
    int updates = 0;
    const Subscription listener = events().listen(EventName::kUserTokenAmountUpdated, [&] { ++updates; });
    Node* match = Layer::create();
    scene()->addChild(match, 1000);
    // The store is added to the match layer here, so the tiles are searched for with find() and
    // not on the shell's top screen.
    shell().addEngineBuyCurrency(match);
    EXPECT_EQ(find("buy_dollars_50000"), nullptr);
    tap(find("buy_tokens_50"));
    answer("test_store_buy");
    EXPECT_EQ(tokens(), 55);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(find("current_anim"), nullptr);
}

} // namespace
