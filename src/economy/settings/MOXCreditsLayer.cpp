/*
 * Fills a scrolling text screen with the credits text, centred and given a logo. The layout is
 * built first, then populateScreenAssets adds the content; if the base fails, init stops before
 * either.
 */
#include "economy/settings/MOXCreditsLayer.h"

#include "framework/KZCommonController.h"

MOXCreditsLayer* MOXCreditsLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXCreditsLayer>("MOXCreditsLayer", std::move(a_navigation), std::move(a_hud));
}

bool MOXCreditsLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::Credits);
    buildScreen("credits_screen");
    populateScreenAssets(copyText("credits"), engine::HAlign::Centre, engine::Sprite::create("zelto_logo.png"));
    return true;
}
