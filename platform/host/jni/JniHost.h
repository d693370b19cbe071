/*
 * Turns each device operation into a call of a static Java method through java::Class. The
 * operation's own name, taken from __func__, is the Java name, and the C++ argument and result
 * types settle the signature, so changing either here changes which Java method is sought. Apart
 * from the three class handles the object keeps no state. Callers get no error when a call fails,
 * only false or empty text where an answer is due.
 */
#pragma once

#include "host/Host.h"
#include "host/jni/Java.h"

namespace host {

/// The device as a Java host offers it: each operation is the static method of the same name in one of three classes,
/// `AppActivity`, `Store` and `RewardedVideo`, of the package that the build names.
class JniHost : public Host {
public:
    // Looks the three classes up at once, on the calling thread. The path macro must be a string
    // literal with slashes, because it is joined to the literal after it: "a/b" gives "a/b/Store".
    explicit JniHost(JNIEnv& env)
        : activity_(env, SWEETSPOT_JAVA_PATH "/AppActivity"),
          store_(env, SWEETSPOT_JAVA_PATH "/Store"),
          videos_(env, SWEETSPOT_JAVA_PATH "/RewardedVideo") {}

    // False also stands for a missing method or an exception. This name is not among those logged
    // when missing, so a Java side without it looks just like a device that is offline.
    bool isInternetConnected() override { return activity_.call<bool>(__func__); }
    // Sought as ()Ljava/lang/String; and empty also when Java returns null.
    std::string buildVersion() override { return activity_.call<std::string>(__func__); }
    std::string getOSVersion() override { return activity_.call<std::string>(__func__); }
    std::string getDeviceModel() override { return activity_.call<std::string>(__func__); }
    void quitGame() override { activity_.call(__func__); }

    void openWebURL(const std::string& url) override { activity_.call(__func__, url); }
    void openFacebookURL() override { activity_.call(__func__); }
    void openTwitterURL() override { activity_.call(__func__); }
    void saveAvatarImageToCameraRoll(const std::string& path) override { activity_.call(__func__, path); }
    std::string getDeepLinkAction() override { return activity_.call<std::string>(__func__); }

    void showLocalNotification(const std::string& message, const std::string& sound, const std::string& tag,
                               std::int64_t delaySeconds) override {
        activity_.call(__func__, message, sound, tag, delaySeconds);
    }
    void cancelLocalNotification(const std::string& tag) override { activity_.call(__func__, tag); }

    void startFlurrySession() override { activity_.call(__func__); }
    void trackRewardedVideoEvent(const std::string& rewardType, const std::string& division,
                                 const std::string& season) override {
        activity_.call(__func__, rewardType, division, season);
    }

    bool isLoggedIn() override { return activity_.call<bool>(__func__); }
    void performManualLogin() override { activity_.call(__func__); }
    void performGoogleLogout() override { activity_.call(__func__); }
    std::string getServerAuthCode() override { return activity_.call<std::string>(__func__); }
    std::string getGooglePlayServicesID() override { return activity_.call<std::string>(__func__); }
    void showAchievements() override { activity_.call(__func__); }
    void submitAchievement(const std::string& id, int percent, bool incremental) override {
        // The order of the arguments is part of the signature, here (Ljava/lang/String;IZ)V, so
        // swapping two of them breaks the lookup.
        activity_.call(__func__, id, percent, incremental);
    }
    void submitMultipleAchievements(const std::string& json, bool incremental) override {
        activity_.call(__func__, json, incremental);
    }

    void setProductIdentifiers(const std::string& json) override { store_.call(__func__, json); }
    void requestProducts() override { store_.call(__func__); }
    bool productsLoaded() override { return store_.call<bool>(__func__); }
    bool isProductExistInValidBundleList(const std::string& productId) override {
        // A false answer does not tell an unlisted product from a call that failed.
        return store_.call<bool>(__func__, productId);
    }
    void buyButtonPressed(const std::string& productId) override { store_.call(__func__, productId); }
    void restoreInAppPurchase() override { store_.call(__func__); }
    void setAdjustIAPTokenID(const std::string& token) override { store_.call(__func__, token); }
    void trackIAPAdjustEvent(int quantity) override { store_.call(__func__, quantity); }

    // Rewarded videos have a Java class of their own, while the other advertisements below are
    // asked of the activity.
    bool isRewardedVideoAdLoaded() override { return videos_.call<bool>(__func__); }
    void loadRewardedVideoAd() override { videos_.call(__func__); }
    void playRewardedVideoAd() override { videos_.call(__func__); }

    void showMenuAds() override { activity_.call(__func__); }
    void removeMenuAds() override { activity_.call(__func__); }
    void hideMenuAds() override { activity_.call(__func__); }
    void loadInterstitial() override { activity_.call(__func__); }
    void displayInterstitialAd() override { activity_.call(__func__); }
    bool isInterstitialLoaded() override { return activity_.call<bool>(__func__); }
    void loadCrossPromoAd(const std::string& adUnitId, float widthRatio) override {
        // Sought as (Ljava/lang/String;F)V, so the Java side must take a float, not a double.
        activity_.call(__func__, adUnitId, widthRatio);
    }
    void showCrossPromoAd() override { activity_.call(__func__); }
    void removeCrossPromoAd() override { activity_.call(__func__); }

private:
    // Each handle holds a global reference, and every call fetches the environment of its own
    // thread, so the handles are not tied to the thread that made them.
    java::Class activity_;
    java::Class store_;
    java::Class videos_;
};

} // namespace host
