#include "app/MOXSplashScreen.h"

#include "app/MOXApplication.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;
constexpr float kPreloadSeconds = 0.2F;

/// The menus' largest pictures. Nothing moves on the splash, so decoding them here holds up nothing that can be seen.
void preloadMenuSheets() {
    for (const char* sheet : {"ShellBackground.atlas", "ani_avatarSpine.atlas"}) textures().loadSheet(sheet);
}

} // namespace

MOXSplashScreen::MOXSplashScreen() {
    if (Sprite* picture = Sprite::create("SplashImage.png")) {
        picture->setPosition(director().visibleCentre());
        addChild(picture);
    }
    timers().after(kPreloadSeconds, preloadMenuSheets);
    timers().once("startGamePlay", kSplashSeconds, &MOXApplication::startMOXSequence);
}

Node* MOXSplashScreen::createScene() {
    return make<MOXSplashScreen>();
}
