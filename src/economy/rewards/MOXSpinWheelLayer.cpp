/*
 * Builds the wheel and turns it through idle, spinning and stopped. The segments are children of
 * the dividers, so turning that one node carries the prizes round while the base, hub and pointer
 * stay still. A stop does not slow the wheel to where it happens to be: it draws the segment and
 * the mystery prize by weight, then sets the rotation that puts the segment under the pointer. The
 * owner reads both results afterwards.
 */
#include "economy/rewards/MOXSpinWheelLayer.h"

#include <algorithm>
#include <iterator>

#include "economy/rewards/SpinWheelSegment.h"
#include "framework/screens/KZLayoutManager.h"
#include "match/FirstRun.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

constexpr float kIdleDegreesPerSecond = 20;
// 100 degrees in 0.06 seconds is about 1667 degrees a second, or more than four and a half turns.
constexpr float kSpinStepDegrees = 100;
constexpr float kSpinStepSeconds = 0.06F;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.1F;
/// Above the hub, in heights of the base.
constexpr float kPointerHeight = 0.4F;

constexpr const char* kBase = "spinwheel_base.png";
constexpr const char* kDividers = "spinwheel_dividers.png";
constexpr const char* kTint = "spinwheel_tint.png";
constexpr const char* kCentre = "spinwheel_centre.png";
constexpr const char* kPointer = "spinwheel_pointer.png";

} // namespace

MOXSpinWheelLayer::MOXSpinWheelLayer(const std::vector<WheelSegment>& a_segments) {
    // The wheel's parts must exist before updateSpinWheel, which hangs the segments on the
    // dividers.
    addWheel();
    updateSpinWheel(a_segments);
    playWheelAnim(SpinWheelState::Idle);
}

MOXSpinWheelLayer* MOXSpinWheelLayer::create(const std::vector<WheelSegment>& a_segments) {
    return make<MOXSpinWheelLayer>(a_segments);
}

void MOXSpinWheelLayer::addWheel() {
    const Vec2 hub = KZLayoutManager::getInstance()->getPosition(0.5F, 0.5F);
    const auto add = [&](const char* a_strImage) {
        Sprite* part = Sprite::create(a_strImage);
        part->setPosition(hub);
        addChild(part);
        return part;
    };
    const Node* base = add(kBase);
    m_ptrDividers = add(kDividers);
    m_ptrTint = add(kTint);
    add(kCentre);
    // Raised from the hub by a share of the base's height: for a base 500 high, the pointer sits
    // 200 above.
    add(kPointer)->setY(hub.y + kPointerHeight * base->height());
}

SpinWheelSegment* MOXSpinWheelLayer::getSpriteForSpinWheelRewardType(SpinWheelRewardType a_eReward) {
    return make<SpinWheelSegment>(a_eReward);
}

// Replaces the old segments and weights together, so that an index means the same segment in both
// lists.
void MOXSpinWheelLayer::updateSpinWheel(const std::vector<WheelSegment>& a_segments) {
    m_ptrDividers->removeAllChildren();
    m_segments.clear();
    m_weights.clear();
    for (const auto& [reward, weight] : a_segments) {
        m_segments.emplace_back(getSpriteForSpinWheelRewardType(reward));
        m_weights.push_back(weight);
    }
    // A second loop, because getAngleOf divides by the number of segments: the angles are right
    // only once the list is full.
    for (int i = 0; i < std::ssize(m_segments); ++i) {
        m_segments[i]->setPosition(m_ptrDividers->size().centre());
        m_segments[i]->setRotation(getAngleOf(i));
        m_ptrDividers->addChild(m_segments[i], -1);
    }
}

void MOXSpinWheelLayer::playWheelAnim(SpinWheelState a_eState) {
    // Ignored unless the wheel spins, so a repeated stop cannot draw a second prize.
    if (a_eState == SpinWheelState::Stopped && m_eState != SpinWheelState::Spinning) return;
    m_eState = a_eState;
    // The idle and spinning actions run forever, and would go on turning the wheel under the next
    // one.
    m_ptrDividers->stopAllActions();
    m_ptrTint->setVisible(a_eState == SpinWheelState::Stopped);

    switch (a_eState) {
        case SpinWheelState::Idle: return m_ptrDividers->run(act::forever(act::rotateBy(1, kIdleDegreesPerSecond)));
        case SpinWheelState::Stopped: return stop();
        case SpinWheelState::Spinning:
            m_ptrDividers->run(act::forever(act::rotateBy(kSpinStepSeconds, kSpinStepDegrees)));
    }
}

void MOXSpinWheelLayer::stop() {
    m_iMysteryIndex = getRandomValueForMysteryBox();
    m_ptrDividers->setRotation(getFinalAngleToStop());
    // Swings 10 degrees back and the same 10 forward, so the wheel ends exactly at the angle set
    // above.
    m_ptrDividers->run(act::sequence({act::easeBackInOut(act::rotateBy(kWobbleSeconds, -kWobbleDegrees)),
                                      act::easeBackInOut(act::rotateBy(kWobbleSeconds, kWobbleDegrees))}));
}

float MOXSpinWheelLayer::getFinalAngleToStop() {
    m_iFinalSegment = findRandomNumberForSpin(m_weights);
    // A new player is always shown how a skill point is placed.
    if (!isFirstRunOver()) {
        eventLogger().logFirstRunProcessEvents("firstrun_captain_spin_wheel");
        // Replaces the drawn index, so the weights have no say during the first run.
        m_iFinalSegment = 0;
    }
    // Negative, to undo the segment's own turn: with four segments, index 1 sits at 90 degrees and
    // the wheel turns to -90.
    return -getAngleOf(m_iFinalSegment);
}

SpinWheelSegment* MOXSpinWheelLayer::getSpriteForFinalAngle() const {
    return m_segments.at(m_iFinalSegment);
}

float MOXSpinWheelLayer::getAngleOf(int a_iSegment) const {
    return 360.0F * static_cast<float>(a_iSegment) / static_cast<float>(m_segments.size());
}
