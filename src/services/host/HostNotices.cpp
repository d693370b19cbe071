/*
 * Receives what the host reports and passes it to the game, on one listener object that
 * listenToHostNotices creates and registers. Sign-in, sharing and deep links go out as events,
 * with the host's text unchanged for the receiver to interpret. Store, video and advertisement
 * notices become direct calls on the service concerned, and a few notices are logged on the way.
 * The object keeps nothing but its timers, so a notice leaves no other state behind here.
 */
#include "services/host/HostNotices.h"

#include "app/MOXApplication.h"
#include "framework/EventNames.h"
#include "framework/KZSoundManager.h"
#include "framework/ScreenState.h"
#include "host/Listener.h"
#include "services/ads/Ads.h"
#include "services/ads/RewardedVideoHelper.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"
#include "services/store/KZAdjustManager.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"

using namespace engine;

namespace {

constexpr float kDeepLinkDelay = 0.1F;

/// Routes each of the host's notices to the service that it concerns.
class HostNotices : public host::Listener {
public:
    void openedFromNotification() override { MOXApplication::LocalNotificationCallBack(); }

    void deepLinkArrived() override {
        // The event goes out a tenth of a second after the notice and carries no link; a receiver
        // can ask Helper::getDeepLinkAction for the action. The lambda captures nothing, so it
        // does not depend on this object.
        m_timers.once("deep link", kDeepLinkDelay, [] { events().dispatch(EventName::kDeepLinkActionReceived); });
    }

    void pictureShared(const std::string& a_strResult) override {
        engine::log("nativeSharedProfileCallback called with sharing = %s", a_strResult.c_str());
        // The answer to Helper::savePlayerAvatarToPhotos, which has long returned by then.
        events().dispatch(EventName::kLayerShared, String::create(a_strResult));
    }

    void crashHandled(const std::string& a_strLocation, const std::string& a_strCause,
                      const std::string& a_strExtra) override {
        engine::log("Crash Report location = %s", a_strLocation.c_str());
        engine::log("Crash Report cause = %s", a_strCause.c_str());
        engine::log("Crash Report extrainfo = %s", a_strExtra.c_str());
        eventLogger().logCrashHandledEvent(a_strLocation, a_strCause, a_strExtra);
    }

    // Logged and nothing more: no service is told of the new angle.
    void orientationChanged(int a_iAngle) override { engine::log("nativeOrientationChanged, angle = %i ", a_iAngle); }

    void soundLoaded() override {
        engine::log("DEBUG: The host has loaded a sound.");
        KZSoundManager::sharedManager()->soundLoaded();
    }

    void signedIn(const std::string& a_strResult) override {
        engine::log("GOOGLE PLAY SERVICES SIGN IN Callback with response : %s", a_strResult.c_str());
        // The result stays text, so a receiver has to compare it with "true"; a failed sign-in
        // sends the same event with other text.
        events().dispatch(EventName::kGoogleSignedIn, String::create(a_strResult));
    }

    void signedOut(const std::string& a_strResult) override {
        engine::log("GOOGLE PLAY SERVICES SIGN OUT Callback with response : %s", a_strResult.c_str());
        events().dispatch(EventName::kGoogleSignedOut, String::create(a_strResult));
    }

    void credentialsReceived(const std::string& a_strName, const std::string& a_strEmail, const std::string& a_strId,
                             const std::string& a_strFriends) override {
        Dictionary* credentials = Dictionary::create();
        credentials->setText("UserName", a_strName);
        credentials->setText("UserEmail", a_strEmail);
        credentials->setText("UserID", a_strId);
        credentials->setText("Friends", a_strFriends);
        // The event's name and the four keys are written out here and not taken from EventName, so
        // a receiver must spell them in exactly the same way.
        events().dispatch("google+CredentialsReceived", credentials);
    }

    // A product's price comes in two separate notices matched by its id: this one brings the text,
    // priceNumberReported the number. That number is passed on as text too, so no parsing happens
    // here.
    void priceReported(const std::string& a_strId, const std::string& a_strText) override {
        store().setItemPrice(a_strId, a_strText);
    }
    void priceNumberReported(const std::string& a_strId, const std::string& a_strNumber) override {
        store().setItemPriceMicros(a_strId, a_strNumber);
    }
    void productsLoaded() override { purchases().productsLoaded(); }
    void purchaseStarted() override { purchases().productPurchaseInitiated(); }
    void purchaseFailed() override { purchases().productPurchaseFailed(); }
    void productRestored(const std::string& a_strText, const std::string& a_strId) override {
        store().addRestoredProduct(a_strText, a_strId);
    }
    void restoreFinished() override { store().purchasesRestored(); }

    void purchaseSucceeded(const std::string& a_strId) override {
        // The product's event token goes to the host first, so that whatever productPurchased sets
        // off runs with this product's token already in place.
        KZ::Helper::getInstance()->setAdjustIAPToken(KZAdjustManager::sharedManager()->getEventToken(a_strId));
        purchases().productPurchased(a_strId);
    }

    void videoLoaded() override { videos().didLoadVideoAd(); }
    void videoFailedToLoad() override { videos().didFailToLoadVideoAd(); }
    void videoCompleted() override { videos().adCompleted(); }
    void videoDismissed() override { videos().adDismissed(); }
    void videoFailed() override { videos().adError(); }
    void consentRequested() override { videos().logConsentDialogRequestEvent(); }
    void consentAnswered(bool a_bAccepted) override { videos().logConsentDialogResponseEvent(a_bAccepted); }

    void adsStarted() override { ads().onMopubInit(); }
    void bannerLoaded() override { ads().adViewDidLoadAd(); }
    void bannerFailedToLoad() override { ads().adViewDidFailToLoadAd(); }
    void crossPromoLoaded() override { ads().crossPromoAdLoaded(); }
    void crossPromoFailedToLoad() override { ads().crossPromoFailedToLoadAd(); }
    // Full-screen advertisements are reported to ScreenState, while the banner and cross-promotion
    // notices above go to Ads.
    void interstitialLoaded() override { ScreenState::getInstance()->interstitialDidLoadAd(); }
    void interstitialFailedToLoad() override { ScreenState::getInstance()->interstitialDidFailToLoadAd(); }
    void interstitialAppeared() override { ScreenState::getInstance()->interstitialDidAppear(); }
    void interstitialDismissed() override { ScreenState::getInstance()->interstitialDismissed(); }

private:
    // These four look the service up for each notice and do not keep the pointer, so this object
    // cannot hold on to a service that has been replaced. The result is dereferenced unchecked:
    // each service must exist whenever the host speaks.
    static KZ::Purchases& store() { return *KZ::Purchases::getInstance(); }
    static KZPurchaseManager& purchases() { return *KZPurchaseManager::sharedManager(); }
    static RewardedVideoHelper& videos() { return *RewardedVideoHelper::sharedHelper(); }
    static KZ::Ads& ads() { return *KZ::Ads::getInstance(); }

    // Holds the wait of the deep link event.
    Timers m_timers;
};

} // namespace

// A repeated call registers the same object again and does not create a second one or a second
// reset handler.
void listenToHostNotices() {
    static HostNotices* notices = nullptr;
    if (!notices) {
        notices = new HostNotices;
        endOnReset([] {
            // The host must let go of the listener before it is deleted, or it would be left with
            // a pointer to a dead object. The exchange also empties the static pointer, so that a
            // call after the reset builds a new listener.
            host::setListener(nullptr);
            delete std::exchange(notices, nullptr);
        });
    }
    host::setListener(notices);
}
