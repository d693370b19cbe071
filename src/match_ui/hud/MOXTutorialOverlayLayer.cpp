/*
 * Runs the batting tutorial as a chain of steps, in which each call of updateState hides the old
 * prompts and moves one step on. The calls come from the ball event listened for here and from
 * outside, and nothing checks which of them it was, so one call too many skips a step. The hit
 * buttons belong to the parent scene, and their drawing order, visibility and enabled state are
 * changed from here.
 */
#include "match_ui/hud/MOXTutorialOverlayLayer.h"

#include "framework/ScreenState.h"
#include "framework/hud/MOXHelpHUD.h"
#include "match/MatchEvents.h"
#include "match/scene/GamePlay.h"
#include "match_ui/MatchMenus.h"
#include "match_ui/hud/HitButtons.h"

using namespace engine;
using namespace MatchMenus;

namespace {

// An alpha of 200 out of 255 leaves the match faintly visible.
constexpr Color kDarkness{0, 0, 0, 200};
/// A global z that is drawn over the darkness, and touched before the overlay can swallow the touch.
constexpr float kAboveEverything = 2147483648.0F;

// Null until the overlay has been added to a GamePlay scene, and updateState then leaves the step
// unchanged.
HitButtons* hitButtonsBeside(const Node& a_overlay) {
    const auto* scene = cast<GamePlay>(a_overlay.parent());
    return scene ? scene->getTapMenu() : nullptr;
}

void unblockAllBut(HitButtons& a_buttons, MenuItem* a_ptrWrongButton) {
    a_buttons.setVisible(true);
    setGlobalZOrderRecursive(&a_buttons, kAboveEverything);
    // This must follow the raising of the whole menu, which would lift the wrong button above the
    // darkness again.
    resetGlobalZorderToZero(a_ptrWrongButton);
    a_ptrWrongButton->setEnabled(false);
}

void unblockLeftTapBtn(HitButtons& a_buttons) {
    unblockAllBut(a_buttons, a_buttons.getRight());
}

void unblockRightTapBtn(HitButtons& a_buttons) {
    unblockAllBut(a_buttons, a_buttons.getLeft());
}

// The right button was disabled by unblockLeftTapBtn and has to be enabled here, since
// unblockRightTapBtn does not do it.
void blockLeftTapBtn(HitButtons& a_buttons) {
    resetGlobalZorderToZero(&a_buttons);
    a_buttons.getRight()->setEnabled(true);
}

} // namespace

MOXTutorialOverlayLayer::MOXTutorialOverlayLayer() {
    m_ptrDarkOverlay = ColorLayer::create(kDarkness);
    addChild(m_ptrDarkOverlay);
    const Vec2 centre = ScreenState::getInstance()->getVisibleCenter();
    m_ptrWaitTitle = addSprite(this, "TITLE_wait_for_it.png", {centre.x, inBox(0, 0.1F).y}, anchor::kBottom);
    m_ptrHitLeftTitle = addSprite(this, "TITLE_hit_left_now.png", centre);
    m_ptrHitRightTitle = addSprite(this, "TITLE_hit_right_now.png", centre);
    // Needs the darkness and the three titles, so it comes after they are made.
    hidePrompts();
    listenInScene(MatchEvent::kBallReachedTutorialFrame, [this] { updateState(); });
}

void MOXTutorialOverlayLayer::updateState() {
    HitButtons* buttons = hitButtonsBeside(*this);
    if (!buttons) return;
    hidePrompts();
    switch (m_eStep) {
        case Step::NotStarted:
            m_eStep = Step::WaitingForFirstBall;
            blockAllTouchesToGamePlay();
            // The buttons stay hidden until unblockAllBut shows them for the first hit.
            setTapBtnsVisibility(false);
            setWaitForItVisibility(true);
            animateWaitForIt(true);
            break;
        case Step::WaitingForFirstBall:
            m_eStep = Step::HitLeft;
            unblockLeftTapBtn(*buttons);
            setDarkOverlayVisibility(true);
            setHitLeftMessageVisibility(true);
            break;
        case Step::HitLeft:
            m_eStep = Step::WaitingForSecondBall;
            blockLeftTapBtn(*buttons);
            break;
        case Step::WaitingForSecondBall:
            m_eStep = Step::HitRight;
            unblockRightTapBtn(*buttons);
            setDarkOverlayVisibility(true);
            setHitRightMessageVisibility(true);
            break;
        // The last step: further calls only hide the prompts.
        case Step::HitRight: break;
    }
}

void MOXTutorialOverlayLayer::hidePrompts() {
    animateWaitForIt(false);
    setDarkOverlayVisibility(false);
    setWaitForItVisibility(false);
    setHitLeftMessageVisibility(false);
    setHitRightMessageVisibility(false);
}

void MOXTutorialOverlayLayer::blockAllTouchesToGamePlay() {
    blockTouches();
}

void MOXTutorialOverlayLayer::setTapBtnsVisibility(bool a_bVisible) {
    if (HitButtons* buttons = hitButtonsBeside(*this)) buttons->setVisible(a_bVisible);
}

void MOXTutorialOverlayLayer::animateWaitForIt(bool a_bAnimate) {
    // Stopping first keeps a second pulse from running on top of the first.
    m_ptrWaitTitle->stopAllActions();
    if (a_bAnimate) m_ptrWaitTitle->run(pulse(1, 1.2F));
}
