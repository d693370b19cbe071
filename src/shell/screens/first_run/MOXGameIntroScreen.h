#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// The first screen of a new game: the logo, then a welcome. It is done when the welcome has been read.
class MOXGameIntroScreen : public MOXBaseLayer {
public:
    static MOXGameIntroScreen* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);
    ~MOXGameIntroScreen() override;

    void show() override;

private:
    void removeSplash();
    void setHelpHUDVisible(bool a_bOpen) override;
};
