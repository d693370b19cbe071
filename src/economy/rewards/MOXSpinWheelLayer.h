#pragma once

#include <vector>

#include "economy/rewards/SpinWheelOdds.h"
#include "engine/Engine.h"

class SpinWheelSegment;

enum class SpinWheelState { Spinning, Stopped, Idle };

/// The prize wheel. Where it stops is drawn by the segments' weights, whenever the player taps.
class MOXSpinWheelLayer : public engine::Layer {
public:
    explicit MOXSpinWheelLayer(const std::vector<WheelSegment>& a_segments);
    static MOXSpinWheelLayer* create(const std::vector<WheelSegment>& a_segments);

    void updateSpinWheel(const std::vector<WheelSegment>& a_segments);
    /// Only a spinning wheel can be stopped.
    void playWheelAnim(SpinWheelState a_eState);
    SpinWheelState getSpinWheelState() const { return m_eState; }

    /// The segment under the pointer of a stopped wheel.
    SpinWheelSegment* getSpriteForFinalAngle() const;
    /// A segment's face: the reward's icon, and its prize hidden until the wheel stops on it.
    static SpinWheelSegment* getSpriteForSpinWheelRewardType(SpinWheelRewardType a_eReward);
    /// Which mystery prize the last stop drew.
    int getMysteryRandomValue() const { return m_iMysteryIndex; }

private:
    void addWheel();
    void stop();
    /// Draws the winning segment and gives the wheel's rotation that brings it under the pointer.
    float getFinalAngleToStop();
    float getAngleOf(int a_iSegment) const;

    std::vector<engine::Ref<SpinWheelSegment>> m_segments;
    std::vector<float> m_weights;
    engine::Ref<engine::Node> m_ptrDividers;
    engine::Ref<engine::Node> m_ptrTint;
    SpinWheelState m_eState = SpinWheelState::Idle;
    int m_iFinalSegment = 0;
    int m_iMysteryIndex = 0;
};
