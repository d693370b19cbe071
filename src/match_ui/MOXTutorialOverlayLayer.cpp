/*
 * Runs a small state machine over the match scene, moved on by `updateState`, which the layer also
 * ties to the ball reaching its tutorial frame. The steps go from waiting, to a prompt for the
 * left button, to waiting again, to a prompt for the right button. The hit buttons belong to the
 * scene, so they are looked up afresh on each call rather than kept.
 */
#include "match_ui/MOXTutorialOverlayLayer.h"

#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "match/MatchEvents.h"
#include "match/scene/GamePlay.h"
#include "match_ui/HitButtons.h"
#include "match_ui/MatchMenus.h"

using namespace engine;
using namespace MatchMenus;

namespace {

constexpr Color kDarkness{0, 0, 0, 200};
/// A global z that is drawn over the darkness, and touched before the overlay can swallow the touch.
constexpr float kAboveEverything = 2147483648.0F;

// Null when the overlay's parent is not a match scene. `updateState` then returns before touching
// the step, so the tutorial does not move on without its buttons.
HitButtons* hitButtonsBeside(const Node& a_overlay) {
    const auto* scene = cast<GamePlay>(a_overlay.parent());
    return scene ? scene->getTapMenu() : nullptr;
}

} // namespace

MOXTutorialOverlayLayer::MOXTutorialOverlayLayer() {
    m_ptrDarkOverlay = ColorLayer::create(kDarkness);
    addChild(m_ptrDarkOverlay);
    const Vec2 centre = ScreenState::getInstance()->getVisibleCenter();
    m_ptrWaitTitle = addSprite(this, "TITLE_wait_for_it.png", {centre.x, inBox(0, 0.1F).y}, anchor::kBottom);
    m_ptrHitLeftTitle = addSprite(this, "TITLE_hit_left_now.png", centre);
    m_ptrHitRightTitle = addSprite(this, "TITLE_hit_right_now.png", centre);
    hidePrompts();
    listenInScene(MatchEvent::kBallReachedTutorialFrame, [this] { updateState(); });
}

void MOXTutorialOverlayLayer::updateState() {
    HitButtons* buttons = hitButtonsBeside(*this);
    if (!buttons) return;
    // Each step starts from a blank overlay and shows only what it needs.
    hidePrompts();
    switch (m_eStep) {
        case Step::NotStarted:
            m_eStep = Step::WaitingForFirstBall;
            blockTouches();
            buttons->setVisible(false);
            m_ptrWaitTitle->setVisible(true);
            m_ptrWaitTitle->run(pulse(1, 1.2F));
            break;
        case Step::WaitingForFirstBall:
            m_eStep = Step::HitLeft;
            showPrompt(true);
            break;
        // Takes back what the left prompt did: the buttons return to the ordinary drawing order
        // and the right one can be pressed again.
        case Step::HitLeft:
            m_eStep = Step::WaitingForSecondBall;
            resetGlobalZorderToZero(buttons);
            buttons->getRight()->setEnabled(true);
            break;
        case Step::WaitingForSecondBall:
            m_eStep = Step::HitRight;
            showPrompt(false);
            break;
        case Step::HitRight: break;
    }
}

// Must be called with the buttons present, as `updateState` has checked; they are not tested again
// here.
void MOXTutorialOverlayLayer::showPrompt(bool a_bLeft) {
    HitButtons* buttons = hitButtonsBeside(*this);
    buttons->setVisible(true);
    // The whole group is raised first and the wrong button then put back, so only the right choice
    // stands out above the darkness. In the opposite order the recursive call would lift both.
    setGlobalZOrderRecursive(buttons, kAboveEverything);
    MenuItem* wrongButton = a_bLeft ? buttons->getRight() : buttons->getLeft();
    resetGlobalZorderToZero(wrongButton);
    wrongButton->setEnabled(false);

    m_ptrDarkOverlay->setVisible(true);
    (a_bLeft ? m_ptrHitLeftTitle : m_ptrHitRightTitle)->setVisible(true);
}

void MOXTutorialOverlayLayer::hidePrompts() {
    // The pulse on this title repeats for ever, so hiding the title would not end it.
    m_ptrWaitTitle->stopAllActions();
    for (Node* part : {m_ptrDarkOverlay, m_ptrWaitTitle, m_ptrHitLeftTitle, m_ptrHitRightTitle})
        part->setVisible(false);
}
