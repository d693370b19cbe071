/*
 * Shows the logo, then swaps it for the welcome layout and its help text, whose closing ends the
 * screen. The steps are driven by a timer and by the help's own visibility.
 */
#include "shell/screens/first_run/MOXGameIntroScreen.h"

#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "framework/screens/MOXBaseLayer.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "game_intro_screen";
constexpr float kLogoSeconds = 2.5F;

} // namespace

MOXGameIntroScreen* MOXGameIntroScreen::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXGameIntroScreen>("MOXGameIntroScreen", std::move(a_navigation), std::move(a_hud));
}

bool MOXGameIntroScreen::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_intro");
    setName(kLayout);
    if (Sprite* logo = Sprite::create("LOGO_MOX2_Loader.png")) {
        logo->setPosition(ScreenState::getInstance()->getVisibleCenter());
        getContentNode()->addChild(logo);
    }
    // The timer runs even if the logo could not be loaded, so the welcome still comes after 2.5
    // seconds.
    timers().after(kLogoSeconds, [this] { removeSplash(); });
    return true;
}

MOXGameIntroScreen::~MOXGameIntroScreen() {
    engine::log("Destructor finished MOXGameIntroScreen");
}

void MOXGameIntroScreen::removeSplash() {
    // The logo must go before the layout is built, since both live in the content node and
    // clearing it later would remove the layout too.
    getContentNode()->removeAllChildren();
    buildScreen(kLayout);
    setScreenName(e_ScreenName::GameIntro);
    redisplayHelp();
}

void MOXGameIntroScreen::show() {
    MOXBaseLayer::show();
    if (getHelpHUD() && getHelpHUD()->isVisible()) getHelpHUD()->expandHUD();
}

void MOXGameIntroScreen::setHelpHUDVisible(bool a_bOpen) {
    // Closing the help counts as read only while the screen is showing.
    if (!a_bOpen && getShowing()) reportDone();
}
