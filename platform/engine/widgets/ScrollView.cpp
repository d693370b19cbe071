/*
 * Moves a container node inside a clipped window by changing its y. Touches and the wheel set a
 * speed in points per frame, and the update on each frame lets that speed fade and draws an
 * overshoot back. Every move goes through `setOffset`, so a subclass learns of it in `onScrolled`.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that moves less than this many points is tapping.
constexpr float kDragThreshold = 20;
constexpr float kPullResistance = 0.4F;
/// What is left of the speed, and of a pull past the end, after a frame.
constexpr float kGlide = 0.94F;
constexpr float kSpring = 0.8F;
constexpr float kRestSpeed = 0.5F;
constexpr float kPointsPerNotch = 160;

} // namespace

ScrollView::ScrollView(Size viewSize) : container_(Node::create()) {
    Node::setSize(viewSize);
    container_->setSize(viewSize);
    addChild(container_);
    setClipsChildren(true);
    setTouchEnabled(true);
    setUpdating(true);
}

void ScrollView::setContentHeight(float height) {
    container_->setSize({width(), height});
    speed_ = 0;
    setOffset(topOffset());
}

void ScrollView::setOffset(float offset) {
    container_->setY(offset);
    onScrolled();
}

void ScrollView::setSize(Size viewSize) {
    // Measured before the size changes, since `topOffset()` depends on it.
    const float scrolled = offset() - topOffset();
    Node::setSize(viewSize);
    setOffset(clampedOffset(topOffset() + scrolled));
}

float ScrollView::clampedOffset(float offset) const {
    // A window of 600 on content of 1000 allows -400 to 0. Content of 300 gives a top offset of
    // 300, and the `max` makes that the only position, so short content stays at the top.
    return std::clamp(offset, topOffset(), std::max(topOffset(), 0.0F));
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (held_ || !isShown() || !containsPoint(touch.location)) return false;
    held_ = true;
    speed_ = 0;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) {
        if ((touch.location - touch.start).length() < kDragThreshold) return;
        dragging_ = true;
        input().monopolise(touch, this);
    }
    speed_ = toLocal(touch.location).y - toLocal(touch.previous).y;
    // Past an end the content follows the finger at 40 percent: a move of 30 shifts it by 12.
    setOffset(offset() + (offset() == clampedOffset(offset()) ? speed_ : speed_ * kPullResistance));
}

void ScrollView::onTouchEnded(const Touch&) {
    // Named with its class so that a subclass's override does not run here. The speed is kept, and
    // the glide starts from it.
    ScrollView::onTouchLost();
}

void ScrollView::onTouchLost() {
    held_ = dragging_ = false;
}

bool ScrollView::onWheel(Vec2 location, float notches) {
    if (!isShown() || !containsPoint(location)) return false;
    // The speed whose glide ends at the goal, so that the wheel never pulls the list past its ends.
    constexpr float kGlideLength = kGlide / (1 - kGlide);
    // Counts the distance still to glide, so that quick notches add up. One notch from rest is 160
    // points, a speed of about 10.2.
    const float goal = clampedOffset(offset() + speed_ * kGlideLength - notches * kPointsPerNotch);
    speed_ = (goal - offset()) / kGlideLength;
    return true;
}

void ScrollView::update(float) {
    const float pull = offset() - clampedOffset(offset());
    // Fades the speed under a resting finger too, so holding still before letting go leaves little
    // or no glide.
    speed_ *= held_ || pull != 0 ? kGlide * kSpring : kGlide;
    if (std::abs(speed_) < kRestSpeed) speed_ = 0;
    if (held_ || (speed_ == 0 && pull == 0)) return;
    const bool settles = speed_ == 0 && std::abs(pull) < 1;
    // A pull shrinks by a fifth per frame, 100 to 80 to 64, and would never quite reach 0; below
    // one point it snaps to the end.
    setOffset(settles ? clampedOffset(offset()) : offset() + speed_ - pull * (1 - kSpring));
}

} // namespace engine
