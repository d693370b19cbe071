/*
 * Holds an overlay's content, its showing state and its way to ask for another screen. When an
 * overlay is pushed above, the state is saved as one more level, and when that overlay closes,
 * `restorePreviousState` takes the level off again, so the two must stay in step.
 */
#include "framework/screens/UIOverlay.h"

#include "framework/ScreenState.h"

using namespace engine;

bool UIOverlay::init(NavigationCallback a_navigation) {
    m_navigation = std::move(a_navigation);
    m_ptrContent = Node::create();
    m_ptrContent->setX(ScreenState::getInstance()->getSideMargin());
    addChild(m_ptrContent);
    setTouchEnabled(true);
    return true;
}

void UIOverlay::show() {
    m_bShowing = true;
    m_ptrContent->setVisible(true);
    checkAndDisplayHUDs();
}

void UIOverlay::hide() {
    m_ptrContent->stopAllActions();
    m_ptrContent->setVisible(false);
    m_bShowing = false;
}

void UIOverlay::hideAndUpdateState() {
    // Hiding comes first, so that the level saved is `false`.
    hide();
    saveCurrentState();
}

// The first call, made as the overlay is pushed, finds no level and starts with {true}. Hidden by
// two later overlays it holds {true, false, false}; closing one leaves {true, false}, still
// hidden, and closing the other leaves {true}, shown.
void UIOverlay::restorePreviousState() {
    if (m_shownAtLevel.empty())
        m_shownAtLevel.push_back(true);
    else if (m_shownAtLevel.size() > 1)
        m_shownAtLevel.pop_back();

    if (!m_shownAtLevel.back()) return hide();
    // With levels left, some other overlay still lies over this one.
    m_bInBackground = m_shownAtLevel.size() > 1;
    m_bShowing = true;
    show();
}

void UIOverlay::changeScreenButtonCallback(Node* a_ptrSender, Object* a_ptrPayload) {
    const auto* target = a_ptrSender ? cast<String>(a_ptrSender->userData()) : nullptr;
    navigateTo(target ? stringToScreenType(target->text()) : e_ScreenName::None, a_ptrPayload);
}

void UIOverlay::navigateTo(e_ScreenName a_eTarget, Object* a_ptrPayload) {
    if (m_navigation) m_navigation(this, a_eTarget, a_ptrPayload);
}

bool UIOverlay::onTouchBegan(const Touch& /*a_touch*/) {
    // A hidden popup still lies in front of the screen that hid it, and must not swallow that screen's touches.
    return m_ptrContent->isShown();
}

bool UIOverlay::onWheel(Vec2 a_location, float a_fNotches) {
    return m_ptrContent->isShown() && Layer::onWheel(a_location, a_fNotches);
}
