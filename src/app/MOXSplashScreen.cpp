#include "app/MOXSplashScreen.h"

#include "app/MOXApplication.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;
constexpr float kPreloadSeconds = 0.2F;
/// What the tour records before the first screen.
constexpr const char* kStart = "start";

/// What the start loads, and the wait screen and the screens that may open after it, as the tour recorded them: they
/// are uploaded as soon as they are decoded, and kept by the cache alone. What opens after those is asked for by the
/// screen itself.
void prefetchFirstScreens() {
    assets().prefetchScreen(nullptr, kStart);
    for (const std::string& next : assets().manifest(kStart).next) {
        assets().prefetchScreen(nullptr, next);
        assets().prefetchNext(nullptr, next);
    }
}

} // namespace

MOXSplashScreen::MOXSplashScreen() {
    // Its decoding, begun at launch, has until the first frame is drawn.
    textures().loadPrefetching(kPicture);
    if (Sprite* picture = Sprite::create(kPicture)) {
        picture->setPosition(director().visibleCentre());
        addChild(picture);
    }
    timers().after(kPreloadSeconds, prefetchFirstScreens);
    timers().once("startGamePlay", kSplashSeconds, &MOXApplication::startMOXSequence);
}

Node* MOXSplashScreen::createScene() {
    return make<MOXSplashScreen>();
}
