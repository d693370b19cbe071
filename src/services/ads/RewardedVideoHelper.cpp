/*
 * Asks the host to load and play rewarded videos and announces each result as an event after a
 * short delay. Results of loading go straight to announce; results of playing pass through
 * endPlayback first, which tells ScreenState that the ad is over.
 */
#include "services/ads/RewardedVideoHelper.h"

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "host/Host.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/GameServices.h"
#include "services/host/Helper.h"

namespace {

constexpr float kDispatchDelay = 0.05F;

} // namespace

RewardedVideoHelper* RewardedVideoHelper::sharedHelper() {
    static RewardedVideoHelper* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new RewardedVideoHelper);
}

bool RewardedVideoHelper::isRewardedVideoAdLoaded() const {
    return host::device().isRewardedVideoAdLoaded();
}

void RewardedVideoHelper::loadRewardedVideoAd() {
    if (isRewardedVideoAdLoaded() || !KZ::Helper::getInstance()->isInternetConnected()) return;
    // Set before the host is asked, so that an answer arriving within the call can clear it and is
    // not overwritten.
    m_bCurrentlyLoading = true;
    host::device().loadRewardedVideoAd();
}

void RewardedVideoHelper::playRewardedVideoAd() {
    ScreenState::getInstance()->setIsAdPlaying(true);
    host::device().playRewardedVideoAd();
}

void RewardedVideoHelper::didLoadVideoAd() {
    announce(EventName::kRewardedVideoAdLoaded);
}

void RewardedVideoHelper::didFailToLoadVideoAd() {
    announce(EventName::kRewardedVideoAdFailed);
}

void RewardedVideoHelper::adCompleted() {
    endPlayback(EventName::kRewardedVideoAdFinished);
}

void RewardedVideoHelper::adDismissed() {
    endPlayback(EventName::kRewardedVideoAdCancelled);
}

// An error is announced just like a dismissal, so listeners cannot tell the two apart.
void RewardedVideoHelper::adError() {
    endPlayback(EventName::kRewardedVideoAdCancelled);
}

void RewardedVideoHelper::logConsentDialogRequestEvent() {
    eventLogger().logConsentDialogRequestEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId());
}

void RewardedVideoHelper::logConsentDialogResponseEvent(bool a_bAccepted) {
    eventLogger().logConsentDialogResponseEvent(KZ::GameServices::getInstance()->getGameCenterPlayerId(), a_bAccepted);
}

void RewardedVideoHelper::endPlayback(const char* a_strEvent) {
    // Cleared at once, while the event waits for the timer, so listeners find the ad already
    // marked as over.
    ScreenState::getInstance()->setIsAdPlaying(false);
    announce(a_strEvent);
}

// Of several results within the delay, only the latest goes out.
void RewardedVideoHelper::announce(const char* a_strEvent) {
    m_bCurrentlyLoading = false;
    // The lambda keeps the bare pointer, not a copy of the text, so the name must outlive the
    // delay, as a constant does.
    m_timers.once("announce", kDispatchDelay, [a_strEvent] {
        engine::log("RewardedVideoHelper : Dispatching ad event name %s", a_strEvent);
        engine::events().dispatch(a_strEvent);
    });
}
