#pragma once

#include "engine/Engine.h"

/// Where the batting buttons are.
enum class controlsType { Classic, Left, Right, Auto };

/// What depends on the device and the running app: the 9:16 layout box, the controls, and the pacing of ads.
class ScreenState {
public:
    static ScreenState* getInstance();

    /// Whether the screen is wider than 9:16, so that the layout box has margins at its sides.
    bool isSafeAreaEnabled() const;
    /// The fraction of the width that a 9:16 box leaves free on each side.
    float getOffsetMultiplier() const;
    /// The same in points, and 0 on a screen that is not wide.
    float getSideMargin() const;
    /// How far a tall screen reaches above and below the layout box; 0 on any other.
    float getTallMargin() const;
    /// On a tall screen, raised so that the layout box is centred.
    engine::Vec2 getVisibleOrigin() const;
    /// Also moved past the side margin, except during a match.
    engine::Vec2 getVisibleOriginWithOffset() const;
    /// The layout box.
    engine::Size getVisibleSizeForLayoutManager() const;
    /// The layout box, except that a match has the whole width of a wide screen.
    engine::Size getVisibleSize(bool a_bForceNarrow = false) const;
    engine::Vec2 getVisibleCenter() const;

    bool getIsUsingHDAssets() const { return m_bUsingHDAssets; }
    void setIsUsingHDAssets(bool a_bUsing) { m_bUsingHDAssets = a_bUsing; }
    /// Whether the screen is at least twice as tall as it is wide.
    bool getIsIphoneX() const { return m_bTallScreen; }
    void setIsIphoneX(bool a_bTall) { m_bTallScreen = a_bTall; }
    bool getIsMatchInProgress() const { return m_bMatchInProgress; }
    void setIsMatchInProgress(bool a_bInProgress) { m_bMatchInProgress = a_bInProgress; }
    /// Told when a match starts and ends; the device has nothing to change for it.
    void setMatchStartBoolean(bool /*a_bStarted*/) {}
    bool getIsRatingPromptShown() const { return m_bRatingPromptShown; }
    void setIsRatingPromptShown(bool a_bShown) { m_bRatingPromptShown = a_bShown; }

    /// Loads the controls and restarts the pacing of ads.
    void setDefaultSettings();
    controlsType getControlsType() const { return m_eControls; }
    void setControlsType(controlsType a_eControls) { m_eControls = a_eControls; }
    /// The player's choice, which is saved. `Auto` cannot be chosen.
    void setGameControlsType(controlsType a_eControls);
    void saveSettingsState() const;

    bool canShowInterstitial() const;
    void loadInterstitialAd();
    /// False when none is loaded.
    bool showInterstitial();
    bool getIsInterstitialLoaded() const { return m_bInterstitialLoaded; }
    void setIsInterstitialLoaded(bool a_bLoaded) { m_bInterstitialLoaded = a_bLoaded; }
    /// A player who has just started a rewarded video is spared the next interstitial.
    bool getIsRewardedVideoPending() const { return m_bRewardedVideoPending; }
    void setIsRewardedVideoPending(bool a_bPending) { m_bRewardedVideoPending = a_bPending; }
    bool getIsAdPlaying() const { return m_bAdPlaying; }
    void setIsAdPlaying(bool a_bPlaying) { m_bAdPlaying = a_bPlaying; }
    /// Between them, these keep time in the background from counting towards the next interstitial.
    void setAppEnteringBackgroundTimeStamp();
    void updateLastAdShownTimestampOnEnteringForeground();

    void loadCrossPromoAd();
    void showCrossPromoAd();
    void removeCrossPromoAd();
    bool getIsCrossPromoAdDisplayed() const { return m_bCrossPromoAdDisplayed; }
    void setIsCrossPromoAdDisplayed(bool a_bDisplayed) { m_bCrossPromoAdDisplayed = a_bDisplayed; }

    /// This device shows no banner in a match, so it has none to hide.
    void hideBannerAd() {}
    /// A banner takes the place of the small logo.
    void adViewDidLoad() { showSmallLogos(false); }
    void adViewDidFailToLoad() { showSmallLogos(true); }

    /// The host's notices, each passed on as an event a moment later.
    void interstitialDismissed();
    void interstitialDidAppear();
    void interstitialDidFailToLoadAd();
    void interstitialDidLoadAd();

private:
    ScreenState();

    static void showSmallLogos(bool a_bVisible);
    void announceSoon(const char* a_strEvent);

    double m_fLastInterstitialTime = 0;
    double m_fBackgroundTime = 0;
    controlsType m_eControls = controlsType::Classic;
    bool m_bMatchInProgress = false;
    bool m_bInterstitialLoaded = false;
    bool m_bRewardedVideoPending = false;
    bool m_bUsingHDAssets = false;
    bool m_bRatingPromptShown = false;
    bool m_bTallScreen = false;
    bool m_bAdPlaying = false;
    bool m_bCrossPromoAdDisplayed = false;
    engine::Timers m_timers;
};
