#include "framework/screens/UIOverlaysManager.h"

#include <algorithm>

#include "framework/screens/ZOrder.h"

using namespace engine;

namespace {

constexpr int kLayerZ = 2;

} // namespace

UIOverlaysManager::UIOverlaysManager() : m_ptrLayer(Layer::create()) {
    addChild(m_ptrLayer, kLayerZ);
}

UIOverlaysManager::~UIOverlaysManager() {
    if (!m_overlays.empty()) m_overlays.back()->hideAndUpdateState();
}

void UIOverlaysManager::overlayNeedsDisplay(UIOverlay* a_ptrOverlay, bool a_bReplaceTop, bool a_bHideOthers) {
    if (!a_ptrOverlay || isOverlayAlreadyPresent(a_ptrOverlay)) return;

    if (!m_overlays.empty()) {
        if (a_bReplaceTop) {
            takeOff(m_overlays.back());
        } else if (a_bHideOthers) {
            hideAllOverlays();
        } else {
            m_overlays.back()->setBackgroundState(true);
            for (const auto& overlay : m_overlays) overlay->incrementStack();
        }
    }

    m_overlays.emplace_back(a_ptrOverlay);
    m_ptrLayer->addChild(a_ptrOverlay, a_ptrOverlay->getIsPopup() ? ZOrder::kPopup : m_iNextZ++);
    a_ptrOverlay->restorePreviousState();
    a_ptrOverlay->onOverlayLoadComplete();
}

void UIOverlaysManager::closeOverlay(UIOverlay* a_ptrOverlay) {
    if (!a_ptrOverlay) {
        engine::log("ERROR: Invalid argumen passed to UIOverlaysManager::closeOverlay(UIOverlay *a_ptrOverlay)");
        return;
    }
    // One that was never pushed, or is closed twice, has added no level to the others.
    if (!holds(a_ptrOverlay)) return a_ptrOverlay->remove();

    takeOff(a_ptrOverlay);
    restoreAllOverlays();
}

void UIOverlaysManager::closeAllOverlays() {
    // Bottom first, each as if closed alone: those above step back to the level they had before it.
    for (const auto& overlay : Overlays(m_overlays))
        if (holds(overlay)) closeOverlay(overlay);
    // An overlay that a screen opened as it was shown again would otherwise stay on the layer, out of the stack.
    while (!m_overlays.empty()) takeOff(m_overlays.front());
}

void UIOverlaysManager::closeTopOverlaysBeforeScreen(e_ScreenName a_eScreen) {
    const auto isTheScreen = [a_eScreen](const auto& a_overlay) {
        return stringToScreenType(a_overlay->name()) == a_eScreen;
    };
    const auto screen = std::find_if(m_overlays.rbegin(), m_overlays.rend(), isTheScreen);
    if (screen == m_overlays.rend()) return;
    for (const auto& overlay : Overlays(m_overlays.rbegin(), screen)) closeOverlay(overlay);
}

bool UIOverlaysManager::isOverlayAlreadyPresent(const UIOverlay* a_ptrOverlay) const {
    return std::ranges::any_of(m_overlays, [&](const auto& a_open) { return a_open->name() == a_ptrOverlay->name(); });
}

void UIOverlaysManager::hideAllOverlays() {
    for (const auto& overlay : Overlays(m_overlays)) overlay->hideAndUpdateState();
}

void UIOverlaysManager::restoreAllOverlays() {
    // Showing a screen again may open or close others.
    for (const auto& overlay : Overlays(m_overlays)) {
        if (holds(overlay)) overlay->restorePreviousState();
    }
}

bool UIOverlaysManager::holds(const UIOverlay* a_ptrOverlay) const {
    return std::ranges::find(m_overlays, a_ptrOverlay, &Ref<UIOverlay>::get) != m_overlays.end();
}

void UIOverlaysManager::takeOff(UIOverlay* a_ptrOverlay) {
    keepUntilFrameEnd(a_ptrOverlay);
    if (!a_ptrOverlay->getIsPopup()) --m_iNextZ;
    std::erase_if(m_overlays, [&](const auto& a_open) { return a_open.get() == a_ptrOverlay; });
    a_ptrOverlay->remove();
}
