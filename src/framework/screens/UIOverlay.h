#pragma once

#include <vector>

#include "engine/Engine.h"
#include "framework/screens/ScreenCallbacks.h"

/// The base of every screen, popup and bar. It remembers whether it was shown beneath each overlay pushed over it, so
/// that closing that overlay can put it back as it was.
class UIOverlay : public engine::Layer {
public:
    bool init(NavigationCallback a_navigation);

    /// Holds the elements. On a wide screen it is moved right, which centres a 9:16 layout.
    engine::Node* getContentNode() const { return m_ptrContent; }
    /// Undoes that move, for an overlay that lies inside another.
    void removeLayerOffset() { m_ptrContent->setPosition({}); }
    void blockTouchesToLowerLayers(bool a_bBlock) { setSwallowsTouches(a_bBlock); }

    e_ScreenName getScreenName() const { return m_eScreenName; }
    bool getIsPopup() const { return m_bPopup; }
    /// Whether a newer overlay covers this one without hiding it.
    bool getBackgroundState() const { return m_bInBackground; }
    void setBackgroundState(bool a_bInBackground) { m_bInBackground = a_bInBackground; }
    bool getShowing() const { return m_bShowing; }
    void setShowing(bool a_bShowing) { m_bShowing = a_bShowing; }

    virtual void show();
    virtual void hide();
    virtual void checkAndDisplayHUDs() {}
    /// The stack has just pushed and shown this overlay.
    virtual void onOverlayLoadComplete() {}
    void incrementStack() { saveCurrentState(); }
    void hideAndUpdateState();
    void restorePreviousState();
    void remove() { removeFromParent(); }

    /// Navigates to the screen that the sender's layout entry names. Without one, this overlay is done.
    void changeScreenButtonCallback(engine::Node* a_ptrSender, engine::Object* a_ptrPayload = nullptr);
    void navigateTo(e_ScreenName a_eTarget, engine::Object* a_ptrPayload = nullptr);
    void reportDone(engine::Object* a_ptrPayload = nullptr) { navigateTo(e_ScreenName::None, a_ptrPayload); }

protected:
    void setScreenName(e_ScreenName a_eScreen) { m_eScreenName = a_eScreen; }
    void setIsPopup(bool a_bPopup) { m_bPopup = a_bPopup; }
    const NavigationCallback& getNavigationCallback() const { return m_navigation; }

    bool onTouchBegan(const engine::Touch& a_touch) override;
    bool onWheel(engine::Vec2 a_location, float a_fNotches) override;

private:
    void saveCurrentState() { m_shownAtLevel.push_back(m_bShowing); }

    NavigationCallback m_navigation;
    engine::Ref<engine::Node> m_ptrContent;
    std::vector<bool> m_shownAtLevel;
    e_ScreenName m_eScreenName = e_ScreenName::None;
    bool m_bPopup = false;
    bool m_bInBackground = false;
    bool m_bShowing = false;
};
