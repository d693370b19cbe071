#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// Stands behind the host's full-screen ad after a match, and is done when the ad has gone.
class MOXInterstitialLayer : public MOXBaseLayer {
public:
    /// Shows the ad; null when none may be shown now.
    static MOXInterstitialLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

private:
    void onExit() override;
};
