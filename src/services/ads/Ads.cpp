/*
 * Passes ad requests on to the host's device and turns the host's answers into events or calls on
 * ScreenState. Load results are held back by a short timer, while the notice that the ad library
 * is ready goes out at once.
 */
#include "services/ads/Ads.h"

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "host/Host.h"
#include "services/ServiceSettings.h"

using namespace engine;

namespace KZ {
namespace {

constexpr float kNoticeDelay = 0.1F;

} // namespace

Ads* Ads::getInstance() {
    static Ads* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new Ads);
}

void Ads::showBannerAd() {
    if (shouldShowAds()) host::device().showMenuAds();
}

// Unlike hiding, removal also clears the loaded flag, so a banner has to load again before
// isBannerLoaded is true.
void Ads::removeBannerAd() {
    m_bBannerLoaded = false;
    host::device().removeMenuAds();
}

void Ads::hideBannerAd() {
    host::device().hideMenuAds();
}

void Ads::loadInterstitialAd() {
    if (!shouldShowAds()) return;
    engine::log("loading interstitial ad");
    host::device().loadInterstitial();
}

void Ads::showInterstitialAd() {
    engine::log("Display Interstitial Ad");
    host::device().displayInterstitialAd();
}

bool Ads::isInterstitialAdLoaded() const {
    return shouldShowAds() && host::device().isInterstitialLoaded();
}

void Ads::loadCrossPromoAd() {
    engine::log("trying to load cross promo ad");
    // The share of the director's width that ScreenState counts as visible: 900 of 1200 gives
    // 0.75.
    const float widthRatio = ScreenState::getInstance()->getVisibleSize().width / director().visibleSize().width;
    host::device().loadCrossPromoAd(ServiceSettings::crossPromoAdUnitId(), widthRatio);
    engine::log("loadCrossPromoAd function of AppActivity called succesfully.");
}

void Ads::showCrossPromoAd() {
    engine::log("trying to show cross promo ad");
    host::device().showCrossPromoAd();
}

void Ads::removeCrossPromoAd() {
    engine::log("trying to remove cross promo ad");
    host::device().removeCrossPromoAd();
}

void Ads::onMopubInit() {
    // Set before the event, so a listener that asks during the dispatch already reads true.
    setIsMopubInitalized(true);
    events().dispatch(EventName::kAdsInitialised);
}

void Ads::adViewDidLoadAd() {
    m_timers.after(kNoticeDelay, [this] {
        // The flag changes together with the notice, not when the host reports, so isBannerLoaded
        // keeps its old value during the delay.
        m_bBannerLoaded = true;
        ScreenState::getInstance()->adViewDidLoad();
    });
}

void Ads::adViewDidFailToLoadAd() {
    m_timers.after(kNoticeDelay, [this] {
        m_bBannerLoaded = false;
        ScreenState::getInstance()->adViewDidFailToLoad();
    });
}

void Ads::crossPromoAdLoaded() {
    m_timers.after(kNoticeDelay, [] { events().dispatch(EventName::kCrossPromoLoaded); });
}

void Ads::crossPromoFailedToLoadAd() {
    m_timers.after(kNoticeDelay, [] { events().dispatch(EventName::kCrossPromoFailed); });
}

} // namespace KZ
