/*
 * Sets what the wheel offers and how its prizes are drawn; one weighted draw serves both the
 * segments and the mystery prizes.
 */
#include "economy/rewards/SpinWheelOdds.h"

#include <numeric>

#include "data/records/CPlayerData.h"

namespace {

constexpr float kSkillWeight = 10;
constexpr float kMysteryWeight = 70;

} // namespace

std::vector<WheelSegment> getWheelSegments(const CPlayerData& a_captain) {
    using enum SpinWheelRewardType;
    std::vector<WheelSegment> segments;
    for (SpinWheelRewardType skill : {BattingSkill, BowlingSkill, FieldingSkill}) {
        // The cast relies on both enums sharing their values. A mastered skill becomes a mystery
        // but keeps its weight of 10, so the total stays 100.
        const bool mastered = a_captain.getSkill(static_cast<PlayerSkillType>(skill)) >= CPlayerData::kMaxSkill;
        segments.push_back({mastered ? Mystery : skill, kSkillWeight});
    }
    segments.push_back({Mystery, kMysteryWeight});
    return segments;
}

MysteryPrize getMysteryPrize(int a_iIndex, int a_iBaseDollars) {
    using enum currency_type;
    const std::array<MysteryPrize, kMysteryWeights.size()> prizes{
        {{ZeltoDollars, a_iBaseDollars}, {ZeltoDollars, 2 * a_iBaseDollars}, {ZeltoTokens, 10}, {ZeltoTokens, 20}}};
    // An index outside the table throws.
    return prizes.at(a_iIndex);
}

int findRandomNumberForSpin(std::span<const float> a_weights) {
    float rest = rand_FloatRange(0, std::accumulate(a_weights.begin(), a_weights.end(), 0.0F));
    // With weights 10, 10, 10 and 70, a draw of 25 leaves 15, then 5, and stops at index 2. The
    // last index takes whatever is left, so rounding cannot run past the end; an empty list gives
    // 0.
    int index = 0;
    while (index + 1 < std::ssize(a_weights) && rest > a_weights[index]) rest -= a_weights[index++];
    return index;
}

float rand_FloatRange(float a_fLow, float a_fHigh) {
    return a_fLow + static_cast<float>(engine::random().unit()) * (a_fHigh - a_fLow);
}
