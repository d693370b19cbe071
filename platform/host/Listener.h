#pragma once

#include <functional>
#include <string>

namespace host {

/// What the device tells the game. Always called on the main thread.
class Listener {
public:
    virtual ~Listener() = default;

    // The device
    virtual void openedFromNotification() = 0;
    virtual void deepLinkArrived() = 0;
    virtual void pictureShared(const std::string& result) = 0;
    virtual void crashHandled(const std::string& location, const std::string& cause, const std::string& extra) = 0;
    virtual void orientationChanged(int angle) = 0;
    virtual void soundLoaded() = 0;

    // Game services; a result is "true" on success
    virtual void signedIn(const std::string& result) = 0;
    virtual void signedOut(const std::string& result) = 0;
    virtual void credentialsReceived(const std::string& name, const std::string& email, const std::string& id,
                                     const std::string& friends) = 0;

    // The store
    virtual void priceReported(const std::string& productId, const std::string& text) = 0;
    virtual void priceNumberReported(const std::string& productId, const std::string& number) = 0;
    virtual void productsLoaded() = 0;
    virtual void purchaseStarted() = 0;
    virtual void purchaseSucceeded(const std::string& productId) = 0;
    virtual void purchaseFailed() = 0;
    /// With the first text of the store's report, which the game keeps.
    virtual void productRestored(const std::string& text, const std::string& productId) = 0;
    virtual void restoreFinished() = 0;

    // Rewarded videos
    virtual void videoLoaded() = 0;
    virtual void videoFailedToLoad() = 0;
    virtual void videoCompleted() = 0;
    virtual void videoDismissed() = 0;
    virtual void videoFailed() = 0;
    virtual void consentRequested() = 0;
    virtual void consentAnswered(bool accepted) = 0;

    // Ads
    virtual void adsStarted() = 0;
    virtual void bannerLoaded() = 0;
    virtual void bannerFailedToLoad() = 0;
    virtual void crossPromoLoaded() = 0;
    virtual void crossPromoFailedToLoad() = 0;
    virtual void interstitialLoaded() = 0;
    virtual void interstitialFailedToLoad() = 0;
    virtual void interstitialAppeared() = 0;
    virtual void interstitialDismissed() = 0;
};

using Notice = std::function<void(Listener&)>;

/// Notices sent while there is no listener wait for one.
void setListener(Listener* listener);

/// Hands a notice to the listener on the main thread, on a later frame and in order. Safe from any thread.
void notify(Notice notice);

template <class... Parameters, class First, class... Rest>
void notify(void (Listener::*notice)(Parameters...), First first, Rest... rest) {
    notify([notice, first = std::move(first), ... rest = std::move(rest)](Listener& listener) {
        (listener.*notice)(first, rest...);
    });
}

} // namespace host
