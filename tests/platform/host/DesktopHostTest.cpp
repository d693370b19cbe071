#include <gmock/gmock.h>

#include "host/Config.h"
#include "host/Host.h"
#include "support/DesktopTest.h"
#include "support/NoticeRecorder.h"

using namespace testing;

namespace {

// In seconds, the unit of both the reminder delays and the clock.
constexpr int kDay = 24 * 60 * 60;

class DesktopHost : public DesktopTest {
protected:
    // Takes the start-up notice away, so that the tests begin with an empty recorder.
    DesktopHost() { EXPECT_THAT(noticesAfter(0.1), ElementsAre("adsStarted")); }

    std::vector<std::string> noticesAfter(double seconds) {
        runSeconds(seconds);
        return notices.take();
    }

    // Asked for at each use, so that no test holds a reference across restartDevice().
    static host::Host& desktop() { return host::device(); }

    NoticeRecorder notices;
};

TEST_F(DesktopHost, TheStoreQuotesPricesAndEndsEachPurchaseOnce) {
    // Set before the products are requested; tokens_50 keeps its default price.
    host::config().set("prices.tokens_120", "7.50");
    desktop().setProductIdentifiers(R"(["tokens_50", "tokens_120"])");
    desktop().requestProducts();
    EXPECT_THAT(noticesAfter(0.1), IsSupersetOf({"priceReported tokens_50 $0.99", "priceNumberReported tokens_120 7.50",
                                                 "productsLoaded"}));

    desktop().buyButtonPressed("tokens_50");
    EXPECT_THAT(noticesAfter(1), ElementsAre("purchaseStarted"));
    // The point is worked out before the first tap, since the button may be gone by the second.
    // That second tap must not buy again.
    const engine::Vec2 buy = onTop("test_store_buy")->toScene({10, 10});
    tap(buy);
    tap(buy);
    EXPECT_THAT(noticesAfter(1), ElementsAre("purchaseSucceeded tokens_50"));

    desktop().buyButtonPressed("tokens_50");
    pressKey(engine::Key::Back);
    EXPECT_THAT(noticesAfter(1), ElementsAre("purchaseStarted", "purchaseFailed"));

    // An empty product still gets its start and its end, and is not reported as a problem.
    desktop().buyButtonPressed("");
    EXPECT_THAT(noticesAfter(1), ElementsAre("purchaseStarted", "purchaseFailed"));
    EXPECT_THAT(engine::takeProblems(), IsEmpty());
}

// Three hosts start while nobody listens: the first runs for a while, the second is replaced
// before any frame. Only the last one's notice is still waiting when the listener returns.
TEST_F(DesktopHost, WhatAHostSaidIsLostWithItWhenNobodyHeardIt) {
    host::setListener(nullptr);
    restartDevice();
    runSeconds(0.1);
    restartDevice();
    restartDevice();
    host::setListener(&notices);
    EXPECT_THAT(noticesAfter(0.1), ElementsAre("adsStarted"));
}

TEST_F(DesktopHost, AVideoEndsInExactlyOneResult) {
    // Nothing has been loaded yet, so playing fails at once instead of waiting.
    desktop().playRewardedVideoAd();
    EXPECT_THAT(noticesAfter(10), ElementsAre("videoFailed"));

    desktop().loadRewardedVideoAd();
    desktop().playRewardedVideoAd();
    // The video is still running after 4.5 seconds. Once completed it counts as used up, and
    // another needs a new load.
    EXPECT_THAT(noticesAfter(4.5), ElementsAre("videoLoaded"));
    EXPECT_THAT(noticesAfter(10), ElementsAre("videoCompleted"));
    EXPECT_FALSE(desktop().isRewardedVideoAdLoaded());

    desktop().loadRewardedVideoAd();
    desktop().playRewardedVideoAd();
    runSeconds(1);
    tap(onTop("rewarded_video_close"));
    // The long wait shows that no completion follows the dismissal.
    EXPECT_THAT(noticesAfter(10), ElementsAre("videoLoaded", "videoDismissed"));

    device->setOnline(false);
    desktop().loadRewardedVideoAd();
    EXPECT_THAT(noticesAfter(1), ElementsAre("videoFailedToLoad"));
}

TEST_F(DesktopHost, ThereAreNoAdsUntilASettingTurnsThemOn) {
    desktop().loadInterstitial();
    desktop().loadCrossPromoAd("", 1);
    EXPECT_THAT(noticesAfter(0.1), ElementsAre("interstitialFailedToLoad", "crossPromoFailedToLoad"));

    // Takes effect on the running device, with no restart.
    host::config().set("ads.house_ads", "true");
    desktop().loadInterstitial();
    desktop().displayInterstitialAd();
    EXPECT_THAT(noticesAfter(1), ElementsAre("interstitialLoaded", "interstitialAppeared"));
    tap(onTop("house_ad_close"));
    EXPECT_THAT(noticesAfter(1), ElementsAre("interstitialDismissed"));

    desktop().showCrossPromoAd();
    EXPECT_TRUE(onTop("cross_promo_ad"));
    desktop().removeCrossPromoAd();
    EXPECT_FALSE(onTop("cross_promo_ad"));
}

// After 6 days only "energy" is due, which does not count. After 8 days the 7-day reminder is due,
// and after 20 both inactivity reminders are, yet the game is opened from one only.
TEST_F(DesktopHost, ComingBackAfterAnInactivityReminderOpensTheGameFromItOnce) {
    const auto leaveFor = [this](int days) {
        const std::map<std::string, int> reminders{{"energy", 1}, {"inactive_7days", 7}, {"inactive_14days", 14}};
        for (const auto& [tag, due] : reminders) desktop().showLocalNotification("Come back", "", tag, due * kDay);
        engine::clock().advance(days * kDay);
        restartDevice();
        // Clears the reminders for the next round. It runs before any frame does, and must not
        // take back the opening already noted.
        for (const auto& [tag, due] : reminders) desktop().cancelLocalNotification(tag);
        return std::ranges::count(noticesAfter(0.1), "openedFromNotification");
    };
    EXPECT_EQ(leaveFor(6), 0);
    EXPECT_EQ(leaveFor(8), 1);
    EXPECT_EQ(leaveFor(20), 1);
}

TEST_F(DesktopHost, TheAccountAndItsAchievementsOutlastALaunch) {
    EXPECT_EQ(desktop().getServerAuthCode(), "");
    desktop().performManualLogin();
    desktop().submitAchievement("double_century", 100, false);
    desktop().submitMultipleAchievements(R"({"runs_5000": "120"})", true);
    EXPECT_THAT(noticesAfter(0.1), ElementsAre("signedIn true"));

    // The code and the progress are there again without a second login.
    restartDevice();
    EXPECT_NE(desktop().getServerAuthCode(), "");
    desktop().showAchievements();
    EXPECT_THAT(takeMessage(), HasSubstr("Double century: unlocked\nRuns 5000: 120 so far"));
    desktop().performGoogleLogout();
    EXPECT_FALSE(desktop().isLoggedIn());
}

TEST_F(DesktopHost, SharingKeepsEveryPictureAndReportsFailureToo) {
    writeSave("me.png", "picture");
    for (const char* name : {"me.png", "me.png", "gone.png"})
        desktop().saveAvatarImageToCameraRoll(saveFolder.path() / name);
    EXPECT_THAT(noticesAfter(0.1), ElementsAre("pictureShared true", "pictureShared true", "pictureShared false"));
    // The same picture shared twice makes two files; a number in the name keeps the second from
    // overwriting the first.
    EXPECT_EQ(readSave("device/Pictures/sweetspot-2.png"), "picture");
}

TEST_F(DesktopHost, LinksGoToTheGameOrTheCloudOrNowhere) {
    host::config().set("cloud.link_domain", "gifts.test");
    // One link for the game, one for the cloud, and two for nobody. The host has to match whole:
    // comparing only its beginning would let "gifts.test.evil" through.
    for (const char* url : {"sweetspot://currency", "https://gifts.test/A", "https://gifts.test.evil/B", "file:///C"})
        device->openLink(url);
    std::vector<std::string> links;
    // Set after the links were opened, so the cloud has to hold its link until it is fetched.
    device->cloud().setLinkListener([&](const std::string& url) { links.push_back(url); });
    device->cloud().fetchLinks();
    EXPECT_THAT(noticesAfter(0.1), ElementsAre("deepLinkArrived"));
    EXPECT_THAT(links, ElementsAre("https://gifts.test/A"));
    EXPECT_EQ(desktop().getDeepLinkAction(), "currency");
    // Reading the action uses it up.
    EXPECT_EQ(desktop().getDeepLinkAction(), "");
}

} // namespace
