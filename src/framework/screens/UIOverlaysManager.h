#pragma once

#include <vector>

#include "engine/Engine.h"
#include "framework/screens/UIOverlay.h"

/// The stack of open screens and popups. It belongs to the shell and is carried from scene to scene.
class UIOverlaysManager : public engine::Layer {
public:
    using Overlays = std::vector<engine::Ref<UIOverlay>>;

    UIOverlaysManager();
    /// Hides the top overlay.
    ~UIOverlaysManager() override;
    static UIOverlaysManager* create() { return engine::make<UIOverlaysManager>(); }

    /// Pushes an overlay, unless it is null or one of its name is already open. It replaces the top one, or else hides
    /// all the others, or else leaves them showing in the background.
    void overlayNeedsDisplay(UIOverlay* a_ptrOverlay, bool a_bReplaceTop, bool a_bHideOthers);
    /// The remaining overlays go back to how they were before it was pushed.
    void closeOverlay(UIOverlay* a_ptrOverlay);
    void closeAllOverlays();
    /// Closes what lies above a screen; nothing when that screen is not open.
    void closeTopOverlaysBeforeScreen(e_ScreenName a_eScreen);
    bool isOverlayAlreadyPresent(const UIOverlay* a_ptrOverlay) const;
    void hideAllOverlays();
    void restoreAllOverlays();

    /// Holds the overlays and the two bars.
    engine::Node* getUIOverlaysLayer() const { return m_ptrLayer; }
    /// Bottom first. An overlay's node name is its layout's.
    const Overlays& getOverLayArray() const { return m_overlays; }
    void setOverLayArray(Overlays a_overlays) { m_overlays = std::move(a_overlays); }
    /// Each screen keeps touches from those below it, so the stack itself has nothing to block.
    void blockAllTouches() {}
    void unblockAllTouches() {}

private:
    bool holds(const UIOverlay* a_ptrOverlay) const;
    void takeOff(UIOverlay* a_ptrOverlay);

    engine::Ref<engine::Node> m_ptrLayer;
    Overlays m_overlays;
    int m_iNextZ = 0;
};
