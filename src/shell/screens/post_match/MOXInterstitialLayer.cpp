/*
 * Starts a full-screen ad as part of its own creation and reports itself done when the ad is about
 * to disappear. If a condition fails or the ad is refused, init fails and no screen results.
 */
#include "shell/screens/post_match/MOXInterstitialLayer.h"

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXBaseLayer.h"
#include "services/ads/Ads.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

MOXInterstitialLayer* MOXInterstitialLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return makeInitialised<MOXInterstitialLayer>(std::move(a_navigation), std::move(a_hud));
}

bool MOXInterstitialLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    ScreenState& screenState = *ScreenState::getInstance();
    // All three must hold: an ad is loaded, the state allows one, and no rewarded video is
    // pending.
    if (!KZ::Ads::getInstance()->isInterstitialAdLoaded() || !screenState.canShowInterstitial() ||
        screenState.getIsRewardedVideoPending()) {
        engine::log(
            "ERROR: MOXInterstitialLayer::initializeScreen failed to show the interstitial ad because one or "
            "more pre-requisites conditions are not true.");
        return false;
    }
    if (!screenState.showInterstitial()) return false;

    // Set only after the ad was accepted, so a refusal leaves no mark that an ad is playing.
    screenState.setIsAdPlaying(true);
    eventLogger().logPostMatchAdViewedEvent();
    setName("interstitial_layer");
    setScreenName(e_ScreenName::Interstitial);
    listenInScene(EventName::kInterstitialWillDisappear, [this] { reportDone(); });
    return true;
}

void MOXInterstitialLayer::onExit() {
    // Clearing the mark here covers every way of leaving the scene, not just the ad's own ending.
    ScreenState::getInstance()->setIsAdPlaying(false);
}
