#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/economy/CurrencyType.h"
#include "economy/rewards/SpinWheelRewardType.h"

class CPlayerData;

struct WheelSegment {
    SpinWheelRewardType m_eReward;
    float m_fWeight;
};

struct MysteryPrize {
    currency_type m_eCurrency;
    int m_iAmount;
};

/// The chances of the mystery prizes, in the order of `getMysteryPrize`.
inline constexpr std::array kMysteryWeights{50.0F, 28.6F, 14.3F, 7.1F};

/// A point for each skill that the captain has still to master, and mysteries in the other places.
std::vector<WheelSegment> getWheelSegments(const CPlayerData& a_captain);
MysteryPrize getMysteryPrize(int a_iIndex, int a_iBaseDollars);
/// An index, each as likely as its share of the weights.
int findRandomNumberForSpin(std::span<const float> a_weights);
inline int getRandomValueForMysteryBox() {
    return findRandomNumberForSpin(kMysteryWeights);
}
/// From `a_fLow` up to, but not including, `a_fHigh`.
float rand_FloatRange(float a_fLow, float a_fHigh);
