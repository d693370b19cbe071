#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// Opens every launch. It waits two to ten seconds for the host's cross-promotion ad, and shows one that comes in time
/// until the player dismisses it.
class MOXCrossPromoLoadingLayer : public MOXBaseLayer {
public:
    /// No ad is asked for during the first run.
    static MOXCrossPromoLoadingLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                             bool a_bFirstRunIncomplete);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, bool a_bFirstRunIncomplete);

    /// The host draws the ad above everything, so it must make way for a popup that covers this screen.
    void show() override;
    void hide() override;

private:
    void mopubInitEvent();
    /// Weighs the answers so far, once the least wait is over. A failure wins, even over an ad already shown.
    void decide();
    void dismissBtnCallback() { finish(); }
    void finish();
    void onExit() override;

    bool m_bAdLoaded = false;
    bool m_bAdFailed = false;
    bool m_bAdShowing = false;
    bool m_bMinimumTimeElapsed = false;
    bool m_bAdRequested = false;
    bool m_bFirstRunIncomplete = false;
    bool m_bFinished = false;
};
