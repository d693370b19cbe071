#include "app/MOXSplashScreen.h"

#include "app/MOXApplication.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;

} // namespace

MOXSplashScreen::MOXSplashScreen() {
    if (Sprite* picture = Sprite::create("SplashImage.png")) {
        picture->setPosition(director().visibleCentre());
        addChild(picture);
    }
    timers().once("startGamePlay", kSplashSeconds, &MOXApplication::startMOXSequence);
}

Node* MOXSplashScreen::createScene() {
    return make<MOXSplashScreen>();
}
