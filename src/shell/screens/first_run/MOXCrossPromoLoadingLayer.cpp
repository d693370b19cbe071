/*
 * Holds the launch on a loading screen while an ad is requested, and ends in a single call to
 * `reportDone`. Events and timers only set flags and call `decide`, which shows the ad or
 * finishes; the dismiss button and the longest wait go straight to `finish`. An ad that loads
 * after 1.2 seconds is shown at 2, one that loads after 4 is shown at once, and with no answer the
 * screen finishes at 10.
 */
#include "shell/screens/first_run/MOXCrossPromoLoadingLayer.h"

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/support/JsonFiles.h"
#include "services/ads/Ads.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

constexpr const char* kDismissButton = "BTN_dismiss";
constexpr const char* kMaximumTimer = "maximum";
constexpr float kMinimumSeconds = 2;
constexpr float kMaximumSeconds = 10;
constexpr float kBallTurnSeconds = 0.9F;

} // namespace

MOXCrossPromoLoadingLayer* MOXCrossPromoLoadingLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                             bool a_bFirstRunIncomplete) {
    return createScreen<MOXCrossPromoLoadingLayer>("MOXCrossPromoLoadingLayer", std::move(a_navigation),
                                                   std::move(a_hud), a_bFirstRunIncomplete);
}

bool MOXCrossPromoLoadingLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, bool a_bFirstRunIncomplete) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    // Set on entry and cleared in `onExit`, so it covers the whole life of the screen, ad or no
    // ad.
    ScreenState::getInstance()->setIsCrossPromoAdDisplayed(true);
    m_bFirstRunIncomplete = a_bFirstRunIncomplete;
    setScreenName(e_ScreenName::CrossPromoLoading);
    bindButton(kDismissButton, [this] { dismissBtnCallback(); });
    buildScreen("cross_promo_loading_layer");
    hideElements({kDismissButton});
    nodeNamed("loading_ball")->run(act::forever(act::rotateBy(kBallTurnSeconds, 360)));

    // Has a name so that `decide` can cancel it alone once an ad is up.
    timers().once(kMaximumTimer, kMaximumSeconds, [this] { finish(); });
    timers().after(kMinimumSeconds, [this] {
        m_bMinimumTimeElapsed = true;
        decide();
    });
    listen(EventName::kCrossPromoLoaded, [this] {
        m_bAdLoaded = true;
        decide();
    });
    listen(EventName::kCrossPromoFailed, [this] {
        m_bAdFailed = true;
        decide();
    });
    listen(EventName::kAdsInitialised, [this] { mopubInitEvent(); });
    // If the ads were initialised before this screen began to listen, the event has already
    // passed, so the state is asked as well.
    if (KZ::Ads::getInstance()->getIsMopubInitalized()) mopubInitEvent();
    return true;
}

void MOXCrossPromoLoadingLayer::mopubInitEvent() {
    engine::log("Cross Promo: mopubInitEvent");
    // This mark waits for the next moment of decision: the least wait's end, another answer or the longest wait.
    if (m_bFirstRunIncomplete || !KZ::Helper::getInstance()->isInternetConnected()) {
        m_bAdFailed = true;
        return;
    }
    m_bAdRequested = true;
    ScreenState::getInstance()->loadCrossPromoAd();
}

void MOXCrossPromoLoadingLayer::decide() {
    if (!m_bMinimumTimeElapsed) return;
    if (m_bAdFailed) return finish();
    // The second test keeps a repeated answer from showing the same ad twice.
    if (!m_bAdLoaded || m_bAdShowing) return;
    m_bAdShowing = true;
    // From here the ad may stay longer than ten seconds, until it is dismissed or fails.
    timers().cancel(kMaximumTimer);
    hideElements({"LOGO_MOX2_Loader", "loading_ball", "loading_label"});
    showElements({kDismissButton});
    // If a popup covers the screen at this moment, the ad is only marked as showing, and `show`
    // brings it up later.
    if (getShowing()) ScreenState::getInstance()->showCrossPromoAd();
}

void MOXCrossPromoLoadingLayer::show() {
    MOXBaseLayer::show();
    if (m_bAdShowing && !m_bFinished) ScreenState::getInstance()->showCrossPromoAd();
}

void MOXCrossPromoLoadingLayer::hide() {
    MOXBaseLayer::hide();
    if (m_bAdShowing && !m_bFinished) ScreenState::getInstance()->removeCrossPromoAd();
}

void MOXCrossPromoLoadingLayer::finish() {
    // The dismissal, a failure and the longest wait can all lead here, and only the first goes on.
    // The flag is set before anything else, so a later `hide` or `onExit` does not remove the ad a
    // second time.
    if (std::exchange(m_bFinished, true)) return;
    timers().cancelAll();
    stopListening();
    if (m_bAdShowing) ScreenState::getInstance()->removeCrossPromoAd();
    if (!m_bAdRequested) {
        // The connection is checked now, not when the wait began. An unfinished first run is given
        // as the reason before the connection is considered.
        const bool online = KZ::Helper::getInstance()->isInternetConnected();
        eventLogger().logNoAdRequestedOnCrossPromoLayerEvent("Android", m_bFirstRunIncomplete
                                                                            ? "FirstRunProcessIncomplete"
                                                                        : online ? "MopubSDKNotInitialized"
                                                                                 : "NoInternet");
    }
    reportDone();
}

// `finish` has already removed its ad, so one is removed here only if the screen leaves without
// it.
void MOXCrossPromoLoadingLayer::onExit() {
    // A restored backup closes this screen from outside.
    if (m_bAdShowing && !m_bFinished) ScreenState::getInstance()->removeCrossPromoAd();
    ScreenState::getInstance()->setIsCrossPromoAdDisplayed(false);
    // The start is over: what was read ahead for later screens is made ready over the next frames, and what the start
    // parsed is freed over them.
    assets().setStarting(false);
    setParsedTreesKept(false);
}
