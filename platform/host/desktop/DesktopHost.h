/*
 * Routes each of the game's device calls to the member that does the work: reminders, account,
 * store or ads. The host alone holds the online state and passes it into the calls that depend on
 * it, so those members keep no copy that could go stale. Calls that need more than forwarding are
 * defined in the source file.
 */
#pragma once

#include <filesystem>
#include <string>

#include "host/Host.h"
#include "host/desktop/HouseAds.h"
#include "host/desktop/LocalAccount.h"
#include "host/desktop/Reminders.h"
#include "host/desktop/TestStore.h"

namespace host {

/// The desktop as the device. Each service is a stand-in that does the job locally and always answers.
class DesktopHost : public Host {
public:
    /// The stand-ins keep their state in `folder`. Headless, nothing reaches the browser or the user's own folders.
    DesktopHost(std::filesystem::path folder, bool headless);

    // Affects later calls only: a video or interstitial that was loaded while online can still be
    // shown after the connection goes.
    void setOnline(bool online) { online_ = online; }
    /// Keeps the action until the game asks for it.
    void openDeepLink(std::string action);

    bool isInternetConnected() override { return online_; }
    std::string buildVersion() override;
    std::string getOSVersion() override;
    std::string getDeviceModel() override;
    void quitGame() override;

    void openWebURL(const std::string& url) override;
    void openFacebookURL() override;
    void openTwitterURL() override;
    void saveAvatarImageToCameraRoll(const std::string& path) override;
    std::string getDeepLinkAction() override;

    void showLocalNotification(const std::string& message, const std::string& sound, const std::string& tag,
                               std::int64_t delaySeconds) override;
    // More than a removal: cancelling an overdue inactivity reminder also reports that the game
    // was opened from it.
    void cancelLocalNotification(const std::string& tag) override { reminders_.cancel(tag); }

    bool isLoggedIn() override { return account_.isSignedIn(); }
    // Offline, the sign-in is refused, but the listener still gets its answer.
    void performManualLogin() override { account_.signIn(online_); }
    void performGoogleLogout() override { account_.signOut(); }
    std::string getServerAuthCode() override { return account_.authCode(); }
    std::string getGooglePlayServicesID() override { return account_.playerId(); }
    void showAchievements() override { account_.showAchievements(); }
    // The unnamed flag has no effect here. The percentage is stored as text, and 100 or more
    // becomes "unlocked".
    void submitAchievement(const std::string& id, int percent, bool) override {
        account_.recordAchievement(id, percent);
    }
    // Takes a JSON object of counts by achievement id, not percentages; both kinds share one file,
    // so the latest entry for an id wins.
    void submitMultipleAchievements(const std::string& json, bool) override { account_.recordProgress(json); }

    void setProductIdentifiers(const std::string& json) override { store_.setProducts(json); }
    void requestProducts() override { store_.requestProducts(); }
    bool productsLoaded() override { return store_.productsLoaded(); }
    bool isProductExistInValidBundleList(const std::string& productId) override { return store_.sells(productId); }
    // Fails while offline, before the products have loaded, or for a product that was never set.
    void buyButtonPressed(const std::string& productId) override { store_.buy(productId, online_); }
    void restoreInAppPurchase() override;

    bool isRewardedVideoAdLoaded() override { return ads_.isVideoLoaded(); }
    void loadRewardedVideoAd() override { ads_.loadVideo(online_); }
    void playRewardedVideoAd() override { ads_.playVideo(); }

    void showMenuAds() override;
    void loadInterstitial() override { ads_.loadInterstitial(online_); }
    void displayInterstitialAd() override { ads_.showInterstitial(); }
    bool isInterstitialLoaded() override { return ads_.isInterstitialLoaded(); }
    // The two unnamed arguments are ignored: the poster is centred at its own size.
    void loadCrossPromoAd(const std::string&, float) override { ads_.loadCrossPromo(online_); }
    void showCrossPromoAd() override { ads_.showCrossPromo(); }
    void removeCrossPromoAd() override { ads_.removeCrossPromo(); }

private:
    std::filesystem::path picturesFolder() const;

    // Must stay declared above reminders_ and account_, whose file paths are built from it in the
    // constructor.
    std::filesystem::path folder_;
    bool headless_;
    // Holds until the first setOnline(); DesktopDevice calls that with the configured state while
    // it is being built.
    bool online_ = true;
    // Empty when no link is waiting; reading it through getDeepLinkAction() clears it.
    std::string deepLinkAction_;
    Reminders reminders_;
    LocalAccount account_;
    TestStore store_;
    HouseAds ads_;
};

} // namespace host
