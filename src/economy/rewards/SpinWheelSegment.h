#pragma once

#include <string>
#include <vector>

#include "economy/rewards/SpinWheelOdds.h"
#include "engine/Engine.h"

/// A quarter of the wheel, anchored at the hub. Its icon gives way to the prize when the wheel stops on it.
class SpinWheelSegment : public engine::Sprite {
public:
    explicit SpinWheelSegment(SpinWheelRewardType a_eReward);

    SpinWheelRewardType getReward() const { return m_eReward; }
    /// A skill's segment ignores the prize and shows its point.
    void reveal(const MysteryPrize& a_prize);
    void conceal();
    engine::Node* getCurrencyIcon() const { return m_ptrCurrency; }

private:
    void addOnFace(engine::Node* a_ptrNode, const char* a_strName);

    SpinWheelRewardType m_eReward;
    engine::Ref<engine::Node> m_ptrIcon;
    engine::Ref<engine::Node> m_ptrPrize;
    engine::Ref<engine::Sprite> m_ptrCurrency;
    engine::Ref<engine::Label> m_ptrAmount;
};
