/*
 * Starts a real Java machine inside the test process and checks the calls that cross between C++
 * and Java in both directions. Calls that go out are noted on the Java side and read back as text,
 * one line for each call with its arguments. Answers are checked through the return values of the
 * helpers, including the defaults used when Java has none to give. Notices start from a call into
 * Java, and must wait for the next frame before the recorder sees them.
 */
#include <gmock/gmock.h>
#include <jni.h>

#include <thread>

#include "host/Host.h"
#include "services/ads/Ads.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/Analytics.h"
#include "services/host/GameServices.h"
#include "services/host/Helper.h"
#include "services/host/LocalNotification.h"
#include "services/store/Purchases.h"
#include "support/EngineTest.h"
#include "support/NoticeRecorder.h"

using testing::ElementsAre;

namespace {

/// A real Java machine, which loads the library as a phone's host would. The host's classes are in java/.
class JniHost : public EngineTest {
protected:
    // Runs once for the whole suite, because a process can't start a second Java machine after the
    // first. The machine must exist before Java can be asked to load the library.
    static void SetUpTestSuite() {
        // The options hold bare pointers into these two strings, so both must live until the
        // machine has been created.
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "test_host.jar").string();
        // Makes the machine check the arguments and the state of JNI calls, which it otherwise
        // takes as they come.
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[]{{classPath.data()}, {checks.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        callJava("load", buildFolder() / "libsweetspot_jni.so");
    }

    // The JNIEnv belongs to the thread that created the machine, so call this only from that
    // thread. The argument should be plain ASCII, since NewStringUTF expects Java's modified
    // UTF-8.
    static void callJava(const char* name, const std::string& argument) {
        const jclass calls = env->FindClass("game/sweetspot/Calls");
        env->CallStaticVoidMethod(calls, env->GetStaticMethodID(calls, name, "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(argument.c_str()));
        ASSERT_FALSE(env->ExceptionCheck()) << name;
    }

    // The test's Java host answers this question with the calls noted so far. Reading also clears
    // them: the second read in a test begins with the calls made after the first.
    static std::string takeCalls() { return host::device().getDeepLinkAction(); }

    // Static because the suite's set-up has no fixture object, and each test gets a new one.
    static inline JNIEnv* env = nullptr;
    KZ::Helper& helper = *KZ::Helper::getInstance();
    KZ::GameServices& services = *KZ::GameServices::getInstance();
    KZ::Purchases& store = *KZ::Purchases::getInstance();
    KZ::Ads& ads = *KZ::Ads::getInstance();
};

TEST_F(JniHost, CallsGoOutWithTheirSignaturesAndArguments) {
    // The emoji takes four bytes in UTF-8, but Java's modified UTF-8 writes it as a surrogate
    // pair, so it arrives whole only if the text is converted.
    helper.openURL("https://example.test/é🏏");
    helper.openFacebookURL();
    helper.openTwitterURL();
    helper.savePlayerAvatarToPhotos();
    helper.forceQuitGame();
    // The delay is more than a 32-bit integer can hold, which is at most 2,147,483,647, so it must
    // travel as a 64-bit one. Java receives it last, after the text, the sound and the name.
    LocalNotification::show("Back", 5'000'000'000, "inactive_7days", "item_thud.aif");
    LocalNotification::cancel("inactive_7days");
    KZ::Analytics::getInstanceWithPropertyFile("Analytics")->trackRewardedVideoEvent("coinToss", 4, 2);
    services.performManualLogin();
    services.signOut();
    services.showAchievements();
    // The fraction is cut off and not rounded: 99.9 arrives as 99.
    services.reportAchievement("x", 99.9, false);
    services.reportMultipleAchievement({{"runs", "12"}}, true);
    EXPECT_EQ(takeCalls(), R"(AppActivity.openWebURL https://example.test/é🏏
AppActivity.openFacebookURL
AppActivity.openTwitterURL
AppActivity.saveAvatarImageToCameraRoll /MOX2_Avatar.png
AppActivity.quitGame
AppActivity.showLocalNotification Back item_thud.aif inactive_7days 5000000000
AppActivity.cancelLocalNotification inactive_7days
AppActivity.startFlurrySession
AppActivity.trackRewardedVideoEvent coinToss 4 2
AppActivity.performManualLogin
AppActivity.performGoogleLogout
AppActivity.showAchievements
AppActivity.submitAchievement x 99 false
AppActivity.submitMultipleAchievements {"runs":"12"} true
)");

    store.setProductIDs({"a", "b"});
    store.requestProducts();
    host::device().buyButtonPressed("a");
    store.restorePurchases();
    helper.setAdjustIAPToken("token");
    store.trackIAPAdjustEvent(50);
    RewardedVideoHelper::sharedHelper()->playRewardedVideoAd();
    ads.showBannerAd();
    ads.hideBannerAd();
    ads.removeBannerAd();
    ads.loadInterstitialAd();
    ads.showInterstitialAd();
    // 0.75 is exact in binary, so it prints the same after its trip as a float.
    host::device().loadCrossPromoAd("unit", 0.75F);
    ads.showCrossPromoAd();
    ads.removeCrossPromoAd();
    EXPECT_EQ(takeCalls(), R"(Store.setProductIdentifiers ["a","b"]
Store.requestProducts
Store.buyButtonPressed a
Store.restoreInAppPurchase
Store.setAdjustIAPTokenID token
Store.trackIAPAdjustEvent 50
RewardedVideo.playRewardedVideoAd
AppActivity.showMenuAds
AppActivity.hideMenuAds
AppActivity.removeMenuAds
AppActivity.loadInterstitial
AppActivity.displayInterstitialAd
AppActivity.loadCrossPromoAd unit 0.75
AppActivity.showCrossPromoAd
AppActivity.removeCrossPromoAd
)");
}

TEST_F(JniHost, AnswersComeBackOnAnyThread) {
    EXPECT_TRUE(helper.isInternetConnected());
    EXPECT_TRUE(services.isSignedIn());
    EXPECT_EQ(services.getGameCenterPlayerId(), "player 🏏");
    EXPECT_TRUE(store.productsLoaded());
    EXPECT_TRUE(store.isProductIdExist("known"));
    EXPECT_FALSE(store.isProductIdExist("other"));
    RewardedVideoHelper::sharedHelper()->loadRewardedVideoAd();
    EXPECT_TRUE(RewardedVideoHelper::sharedHelper()->isRewardedVideoAdLoaded());
    // A thread started in C++ has no JNIEnv until it is attached to the machine, so the main
    // thread's can't be used here. The join keeps the fixture alive until the answer has been
    // checked.
    std::thread([this] { EXPECT_EQ(helper.getVersionBuildForUserData(), "1.4.2-android"); }).join();
}

TEST_F(JniHost, AMissingMethodAnExceptionAndNullGiveTheDefault) {
    EXPECT_EQ(helper.getDeviceModel(), "");
    EXPECT_TRUE(logged("failed to find getDeviceModel method"));
    EXPECT_FALSE(ads.isInterstitialAdLoaded());
    EXPECT_FALSE(logged("isInterstitialLoaded")) << "a missing ads method is skipped without a line";
    EXPECT_EQ(helper.getOSVersion(), "");
    EXPECT_EQ(services.getServerAuthCode(), "");
    // An ordinary answer after the failures shows that no exception was left pending, which would
    // spoil the JNI calls that follow.
    EXPECT_EQ(helper.getVersionBuild(), "1.4.2");
}

TEST_F(JniHost, NoticesFromAJavaThreadArriveOnTheMainThreadOnTheNextFrame) {
    NoticeRecorder notices;
    const auto noticesOf = [&](const char* className) {
        callJava("sendEveryNotice", className);
        // Nothing may arrive before a frame has run: the notices are queued for the main thread,
        // not delivered during the call.
        EXPECT_THAT(notices.take(), ElementsAre());
        runFrames(1);
        return notices.take();
    };
    // The letters stand for the arguments in their order, so a swapped or lost one would show.
    EXPECT_THAT(
        noticesOf("AppActivity"),
        ElementsAre("openedFromNotification", "bannerFailedToLoad", "bannerLoaded", "interstitialAppeared",
                    "interstitialFailedToLoad", "interstitialLoaded", "interstitialDismissed", "crossPromoLoaded",
                    "crossPromoFailedToLoad", "credentialsReceived a b c d", "signedIn a", "signedOut a",
                    "crashHandled a b c", "deepLinkArrived", "adsStarted", "orientationChanged 90", "pictureShared a"));
    EXPECT_THAT(noticesOf("Store"),
                ElementsAre("purchaseFailed", "purchaseSucceeded b", "productRestored a b", "purchaseStarted",
                            "productsLoaded", "restoreFinished", "priceReported a b", "priceNumberReported a b"));
    EXPECT_THAT(noticesOf("RewardedVideo"),
                ElementsAre("videoCompleted", "videoDismissed", "videoFailed", "videoFailedToLoad", "videoLoaded",
                            "consentRequested", "consentAnswered 1"));
    EXPECT_THAT(noticesOf("Sound"), ElementsAre("soundLoaded"));
}

} // namespace
