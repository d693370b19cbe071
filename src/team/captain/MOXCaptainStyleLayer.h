#pragma once

#include "team/captain/CaptainScreen.h"

/// The captain's batting hand, bowling hand and bowling style, and his special bat where that feature is on.
class MOXCaptainStyleLayer : public CaptainScreen {
public:
    static MOXCaptainStyleLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrCaptain);

private:
    struct Toggle;

    void addToggle(const Toggle& a_toggle);
    void showSpecialBat();
    void specialBatPressed(engine::MenuItem* a_ptrSender);
    void onExit() override;
};
