#pragma once

#include "engine/Engine.h"

/// Loads and plays the videos that earn a reward. Screens hear the outcome as one of the four
/// `EventName::kRewardedVideoAd...` events and decide the reward themselves.
class RewardedVideoHelper {
public:
    static RewardedVideoHelper* sharedHelper();

    bool isRewardedVideoAdLoaded() const;
    bool getIsCurrentlyLoadingAd() const { return m_bCurrentlyLoading; }
    /// Does nothing when a video is ready or the device is offline.
    void loadRewardedVideoAd();
    void playRewardedVideoAd();

    // From the host
    void didLoadVideoAd();
    void didFailToLoadVideoAd();
    void adCompleted();
    void adDismissed();
    void adError();
    void logConsentDialogRequestEvent();
    void logConsentDialogResponseEvent(bool a_bAccepted);

private:
    RewardedVideoHelper() = default;

    void endPlayback(const char* a_strEvent);
    void announce(const char* a_strEvent);

    bool m_bCurrentlyLoading = false;
    engine::Timers m_timers;
};

inline RewardedVideoHelper& rewardedVideos() {
    return *RewardedVideoHelper::sharedHelper();
}
