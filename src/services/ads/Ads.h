/*
 * A single shared object that screens ask for ads and the host calls back with results. It keeps
 * two flags, ads initialised and banner loaded, which those callbacks update.
 */
#pragma once

#include "engine/Engine.h"

namespace KZ {

/// The host's banner, interstitial and cross-promotion ads. When one may show is `ScreenState`'s business.
class Ads {
public:
    static Ads* getInstance();

    // The one switch for banner display and interstitial loading; showInterstitialAd and the
    // cross-promotion calls do not consult it.
    bool shouldShowAds() const { return true; }
    bool getIsMopubInitalized() const { return m_bMopubInitialised; }
    void setIsMopubInitalized(bool a_bInitialised) { m_bMopubInitialised = a_bInitialised; }
    bool isBannerLoaded() const { return m_bBannerLoaded; }

    void showBannerAd();
    void removeBannerAd();
    void hideBannerAd();

    void loadInterstitialAd();
    void showInterstitialAd();
    bool isInterstitialAdLoaded() const;

    void loadCrossPromoAd();
    void showCrossPromoAd();
    void removeCrossPromoAd();

    // From the host
    void onMopubInit();
    void adViewDidLoadAd();
    void adViewDidFailToLoadAd();
    void crossPromoAdLoaded();
    void crossPromoFailedToLoadAd();

private:
    Ads() = default;

    bool m_bMopubInitialised = false;
    bool m_bBannerLoaded = false;
    engine::Timers m_timers;
};

} // namespace KZ
