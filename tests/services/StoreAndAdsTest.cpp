/*
 * Tests purchases, restores, rewarded videos, links and the rating page by sending what the host
 * would send and watching events, balances and log lines. Purchases go through a test dialogue or
 * arrive as host notices, and are either taken by a listening screen or credited to the loaded
 * game. The second fixture loads no game and merely listens to host notices. Notices and dialogues
 * need time to take effect, so runSeconds stands between an action and its check.
 */
#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/SettingKeys.h"
#include "host/Config.h"
#include "host/Listener.h"
#include "services/LoadedGameTest.h"
#include "services/ServiceSettings.h"
#include "services/ads/Ads.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/host/Helper.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"

using namespace engine;
using namespace testing;

namespace {

class Store : public LoadedGameTest {
protected:
    // Buys through the store's test dialogue and checks the lock on the way: no other purchase is
    // allowed while the dialogue is open, and purchases are allowed again once a button was
    // pressed, whether it buys or cancels.
    static void buy(const std::string& productId, const std::string& button) {
        KZ::Purchases::getInstance()->purchaseProduct(productId);
        runSeconds(0.5);
        EXPECT_FALSE(manager().isPurchaseAllowed());
        tap(onTop(button));
        runSeconds(0.5);
        EXPECT_TRUE(manager().isPurchaseAllowed());
    }

    static KZPurchaseManager& manager() { return *KZPurchaseManager::sharedManager(); }
};

TEST_F(Store, KnowsThePricesOfItsOwnProductsOnly) {
    loadGame();
    const KZ::Purchases& store = *KZ::Purchases::getInstance();
    EXPECT_EQ(store.getProductPrice("tokens_120"), "$1.99");
    EXPECT_FLOAT_EQ(store.getProductPriceInDecimal("offer_tokens_120"), 0.99F);
    // An unknown product gives an empty text and a price of zero rather than an error.
    EXPECT_EQ(store.getProductPrice("other"), "");
    EXPECT_EQ(store.getProductPriceInDecimal("other"), 0);
}

TEST_F(Store, APurchaseThatNoScreenTakesIsCreditedOnce) {
    loadGame();
    const int before = tokens();
    buy("tokens_50", "test_store_buy");
    buy("offer_tokens_120", "test_store_buy");
    // Nothing listens for the purchase here, so the game credits it: 50 + 120 = 170. The saved
    // balance must agree, or the tokens would be gone after a restart.
    EXPECT_EQ(tokens(), before + 170);
    EXPECT_EQ(savedTokens(), before + 170);
}

TEST_F(Store, OnlyTheFirstScreenThatAwaitsTheProductTakesIt) {
    loadGame();
    const int before = tokens();
    std::vector<bool> taken;
    const Subscription screens = events().listen(EventName::kPurchaseCompleted, [&] {
        // Three screens ask in turn within one event. The first awaits another product, the second
        // takes the purchase, and the third finds it already taken although it awaits the same
        // product.
        for (const char* awaited : {"tokens_120", "tokens_50", "tokens_50"})
            taken.push_back(manager().takePurchase(awaited));
    });
    buy("tokens_50", "test_store_buy");
    EXPECT_THAT(taken, ElementsAre(false, true, false));
    // Whoever takes a purchase is also the one to credit it. The listener here adds nothing, so an
    // unchanged balance proves that the game did not pay out as well.
    EXPECT_EQ(tokens(), before);
}

TEST_F(Store, APurchaseDeliveredBeforeTheGameHasLoadedWaitsForIt) {
    const int before = savedTokens();
    // Must come before the notice, which would otherwise find no listener.
    listenToHostNotices();
    host::notify(&host::Listener::purchaseSucceeded, "tokens_50");
    // Two seconds pass with no game loaded, and the purchase has to survive them. The 50 tokens
    // are credited after loadGame.
    runSeconds(2);
    loadGame();
    EXPECT_EQ(tokens(), before + 50);
}

TEST_F(Store, ARestoreKeepsItsReportAndFailsOnlyWithoutProducts) {
    loadGame();
    hear(EventName::kPurchaseRestoreFailed);
    // The restored product arrives first and the end of the restore second. Products received in
    // between decide whether the restore counts as failed.
    host::notify(&host::Listener::productRestored, "order 1", "tokens_50");
    host::notify(&host::Listener::restoreFinished);
    runSeconds(0.5);
    EXPECT_EQ(KZ::Purchases::getInstance()->getLastRestoredText(), "order 1");
    // The list is emptied once its products are passed on, while the report text stays readable.
    EXPECT_TRUE(KZ::Purchases::getInstance()->getRestoredProductsArray().empty()) << "handed on";
    EXPECT_EQ(heard[EventName::kPurchaseRestoreFailed], 0);

    // A second end with no product since the first. A list still holding "tokens_50" would hide
    // this failure.
    host::notify(&host::Listener::restoreFinished);
    runSeconds(0.5);
    EXPECT_EQ(heard[EventName::kPurchaseRestoreFailed], 1);
}

TEST_F(Store, NeitherAFailedNorAnInterruptedPurchaseBarsTheNext) {
    // Leaves the saves as a purchase cut off in an earlier run would. The flag has to be set
    // before loadGame, since it is the loading that must clear the way again.
    settings().setFlag(SettingKey::kPurchaseFlowComplete, false);
    loadGame();
    EXPECT_TRUE(manager().isPurchaseAllowed());

    const int before = tokens();
    hear(EventName::kPurchaseFailed);
    buy("tokens_50", "test_store_cancel");
    EXPECT_THAT(takeMessage(), HasSubstr("Your purchase was incomplete"));
    EXPECT_EQ(heard[EventName::kPurchaseFailed], 1);
    EXPECT_EQ(tokens(), before);
}

class Bridges : public DesktopTest {
protected:
    Bridges() { listenToHostNotices(); }

    RewardedVideoHelper& videos = *RewardedVideoHelper::sharedHelper();
};

TEST_F(Bridges, AVideoLoadsAndPlaysToItsReward) {
    for (const char* event : {EventName::kRewardedVideoAdLoaded, EventName::kRewardedVideoAdFinished}) hear(event);
    device->setOnline(false);
    videos.loadRewardedVideoAd();
    // Without a connection no loading begins, so a later attempt is not blocked by one that can
    // never end.
    EXPECT_FALSE(videos.getIsCurrentlyLoadingAd());

    device->setOnline(true);
    videos.loadRewardedVideoAd();
    EXPECT_TRUE(videos.getIsCurrentlyLoadingAd());
    runSeconds(0.2);
    videos.playRewardedVideoAd();
    EXPECT_TRUE(ScreenState::getInstance()->getIsAdPlaying());
    runSeconds(6);
    EXPECT_FALSE(ScreenState::getInstance()->getIsAdPlaying());
    // Finished is listed before Loaded although the video loads first, so the order here says
    // nothing about time. The counts of 1 show that the offline attempt sent no event.
    EXPECT_THAT(heard,
                ElementsAre(Pair(EventName::kRewardedVideoAdFinished, 1), Pair(EventName::kRewardedVideoAdLoaded, 1)));
}

TEST_F(Bridges, NoticesThatComeTogetherGiveOneEvent) {
    for (const char* event : {EventName::kRewardedVideoAdFinished, EventName::kRewardedVideoAdCancelled,
                              EventName::kDeepLinkActionReceived})
        hear(event);
    // All four notices are sent before any time passes. The dismissal outweighs the completion, so
    // no reward event appears, and the two deep links become one event.
    for (const auto notice : {&host::Listener::videoCompleted, &host::Listener::videoDismissed,
                              &host::Listener::deepLinkArrived, &host::Listener::deepLinkArrived})
        host::notify(notice);
    runSeconds(1);
    EXPECT_THAT(
        heard, ElementsAre(Pair(EventName::kDeepLinkActionReceived, 1), Pair(EventName::kRewardedVideoAdCancelled, 1)));
    EXPECT_TRUE(KZ::Ads::getInstance()->getIsMopubInitalized());
}

TEST_F(Bridges, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"https://a.test/x?y=1", "http://a.test", "market://details?id=a", "itms-apps://a.test/b"}) {
        KZ::Helper::getInstance()->openURL(url);
        EXPECT_TRUE(logged(std::string("Opening ") + url));
    }
    // Clears the lines of the accepted addresses, which would otherwise make the last check fail.
    logLines.clear();
    // The last address starts with an accepted scheme, so the scheme alone does not decide.
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "https://a.test --flag"})
        KZ::Helper::getInstance()->openURL(url);
    EXPECT_FALSE(logged("Opening"));
}

TEST_F(Bridges, TheRatingPageSuitsTheSystem) {
    // Asked before the ids are configured: without them there is no page to offer.
    EXPECT_EQ(ServiceSettings::ratingUrl(KZ::Helper::kAndroidVersionCategory), "");
    host::config().set("pages.application_id", "game.sweetspot");
    host::config().set("pages.store_id", "123");
    // Category 4 builds its page from the application id, and 1 to 3 build theirs from the store
    // id. The values 0 and 5 lie just outside and give no page, with a line in the log.
    for (const auto& [category, page] :
         {std::pair{4, "market://details?id=game.sweetspot"},
          {1,
           "itms-apps://itunes.apple.com/WebObjects/MZStore.woa/wa/"
           "viewContentsUserReviews?type=Purple+Software&id=123"},
          {2, "itms-apps://itunes.apple.com/app/id123"},
          {3, "https://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=123"},
          {0, ""},
          {5, ""}})
        EXPECT_EQ(ServiceSettings::ratingUrl(category), page) << category;
    EXPECT_TRUE(logged("Unknown System Version"));
    // A configured rating page takes precedence over the one built from the ids.
    host::config().set("pages.rating", "https://store.test/rate");
    EXPECT_EQ(ServiceSettings::ratingUrl(4), "https://store.test/rate");
}

} // namespace
