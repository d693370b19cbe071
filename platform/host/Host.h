#pragma once

#include <cstdint>
#include <string>

namespace host {

/// What the device does for the game. Everything is called on the main thread, and results come back as notices to the
/// `Listener`. This base is a device that can do nothing: it ignores requests and answers false or with empty text.
class Host {
public:
    virtual ~Host() = default;

    // The device
    virtual bool isInternetConnected() { return false; }
    virtual std::string buildVersion() { return {}; }
    virtual std::string getOSVersion() { return {}; }
    virtual std::string getDeviceModel() { return {}; }
    virtual void quitGame() {}

    // Links and sharing
    virtual void openWebURL(const std::string& /*url*/) {}
    virtual void openFacebookURL() {}
    virtual void openTwitterURL() {}
    virtual void saveAvatarImageToCameraRoll(const std::string& /*path*/) {}
    virtual std::string getDeepLinkAction() { return {}; }

    // Notifications
    virtual void showLocalNotification(const std::string& /*message*/, const std::string& /*sound*/,
                                       const std::string& /*tag*/, std::int64_t /*delaySeconds*/) {}
    virtual void cancelLocalNotification(const std::string& /*tag*/) {}

    // The host's own analytics
    virtual void startFlurrySession() {}
    virtual void trackRewardedVideoEvent(const std::string& /*rewardType*/, const std::string& /*division*/,
                                         const std::string& /*season*/) {}

    // Game services
    virtual bool isLoggedIn() { return false; }
    virtual void performManualLogin() {}
    virtual void performGoogleLogout() {}
    virtual std::string getServerAuthCode() { return {}; }
    virtual std::string getGooglePlayServicesID() { return {}; }
    virtual void showAchievements() {}
    virtual void submitAchievement(const std::string& /*id*/, int /*percent*/, bool /*incremental*/) {}
    /// Takes a JSON object of progress by achievement id.
    virtual void submitMultipleAchievements(const std::string& /*json*/, bool /*incremental*/) {}

    // The store
    /// Takes a JSON array of product ids.
    virtual void setProductIdentifiers(const std::string& /*json*/) {}
    virtual void requestProducts() {}
    virtual bool productsLoaded() { return false; }
    virtual bool isProductExistInValidBundleList(const std::string& /*productId*/) { return false; }
    virtual void buyButtonPressed(const std::string& /*productId*/) {}
    virtual void restoreInAppPurchase() {}
    virtual void setAdjustIAPTokenID(const std::string& /*token*/) {}
    virtual void trackIAPAdjustEvent(int /*quantity*/) {}

    // Rewarded videos
    virtual bool isRewardedVideoAdLoaded() { return false; }
    virtual void loadRewardedVideoAd() {}
    virtual void playRewardedVideoAd() {}

    // Ads
    virtual void showMenuAds() {}
    virtual void removeMenuAds() {}
    virtual void hideMenuAds() {}
    virtual void loadInterstitial() {}
    virtual void displayInterstitialAd() {}
    virtual bool isInterstitialLoaded() { return false; }
    virtual void loadCrossPromoAd(const std::string& /*adUnitId*/, float /*widthRatio*/) {}
    virtual void showCrossPromoAd() {}
    virtual void removeCrossPromoAd() {}
};

Host& device();
/// The caller keeps the host alive until it installs another, or null. Null drops the notices that are still on their
/// way to a listener.
void install(Host* host);

} // namespace host
