/*
 * Fills a scrolling text screen with the disclaimer, aligned left and without a picture. The
 * layout is built before the text is added, and a failed base init ends the setup.
 */
#include "economy/settings/MOXDisclaimerLayer.h"

#include "framework/KZCommonController.h"

MOXDisclaimerLayer* MOXDisclaimerLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXDisclaimerLayer>("MOXDisclaimerLayer", std::move(a_navigation), std::move(a_hud));
}

bool MOXDisclaimerLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::Disclaimer);
    buildScreen("disclaimer_screen");
    populateScreenAssets(copyText("disclaimer"), engine::HAlign::Left);
    return true;
}
