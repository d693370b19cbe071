/*
 * Builds a waiting layer from two centred pictures, a dark fill and a touch block, and lends the
 * fill to other layers through a free function.
 */
#include "framework/screens/KZLoaderScreen.h"

#include <algorithm>

#include "framework/EventNames.h"
#include "framework/ScreenState.h"
#include "framework/screens/ZOrder.h"

using namespace engine;

namespace {

constexpr float kSecondsPerTurn = 0.5F;

Sprite* addAtCentre(Node& a_layer, const std::string& a_strImage) {
    Sprite* sprite = Sprite::create(a_strImage);
    if (!sprite) return nullptr;
    const ScreenState* screen = ScreenState::getInstance();
    sprite->setPosition(screen->getVisibleOriginWithOffset() + screen->getVisibleSize().centre());
    a_layer.addChild(sprite, ZOrder::kTopmost);
    return sprite;
}

} // namespace

KZLoaderScreen::KZLoaderScreen() {
    addAtCentre(*this, "Loading-logo.png");
    // Either picture may fail to load: the layer then goes without it, and only the bar, when
    // there is one, is set turning.
    if (Sprite* bar = addAtCentre(*this, "Loading-bar.png"))
        bar->run(act::forever(act::rotateBy(kSecondsPerTurn, 360)));
    addLayerColorWithOpacity(this);
    blockTouches();
}

KZLoaderScreen* KZLoaderScreen::create() {
    auto* loader = make<KZLoaderScreen>();
    events().dispatch(EventName::kShellScreenHop);
    return loader;
}

void addLayerColorWithOpacity(Node* a_ptrLayer) {
    Sprite* fill = Sprite::create("PANEL_fill_black.png");
    if (!fill) return;
    const Size window = director().winSize();
    fill->setPosition(a_ptrLayer->size().centre());
    // One factor serves both axes, so the longer side is taken: a window of 1136 by 640 gives
    // 1136, which still covers it when turned.
    fill->setScale(std::max(window.width, window.height));
    a_ptrLayer->addChild(fill, 0);
}
