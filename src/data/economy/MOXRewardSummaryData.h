/*
 * Holds the payment rules of a match as four entries of the same shape, each with a value, a step,
 * a currency and an animation. init() fills them from a dictionary, and the getters hand them out
 * unchanged; the sums are left to the code that knows the match.
 */
#pragma once

#include "data/economy/CurrencyType.h"
#include "engine/Engine.h"

/// The rules by which a match is paid: a fee for each division level, and bonuses for a win, sixes and centuries.
class MOXRewardSummaryData : public engine::Object {
public:
    static MOXRewardSummaryData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    int getApearanceFeeValue() const { return m_fee.value; }
    currency_type getAppearanceFeeCurrencyType() const { return m_fee.currency; }
    const std::string& getApearanceFeeAnimation() const { return m_fee.animation; }

    int getWinBonusValue() const { return m_win.value; }
    currency_type getWinBonusCurrencyType() const { return m_win.currency; }
    const std::string& getWinBonusAnimation() const { return m_win.animation; }

    int getSixesBonusValue() const { return m_sixes.value; }
    // The number of sixes that earns the bonus once; with 3, a player who hit 7 has earned it
    // twice.
    int getPerSixesHit() const { return m_sixes.step; }
    currency_type getSixesBonusCurrencyType() const { return m_sixes.currency; }
    const std::string& getSixesBonusAnimation() const { return m_sixes.animation; }

    int getCenturiesBonusValue() const { return m_centuries.value; }
    int getPerCenturiesScored() const { return m_centuries.step; }
    currency_type getCenturiesBonusCurrencyType() const { return m_centuries.currency; }
    const std::string& getCenturiesBonusAnimation() const { return m_centuries.animation; }

private:
    /// Pays `value` for every `step` of what it counts.
    struct Rule {
        // a_strReader only names the section in the error log. Without a_strStepKey the step is
        // not read and keeps its default.
        bool read(const engine::Dictionary* a_ptrInfo, const char* a_strReader, const char* a_strStepKey = nullptr);

        int value = 0;
        // Stays 1 for the fee and the win bonus, whose sections have no step.
        int step = 1;
        std::string animation;
        currency_type currency = currency_type::Invalid;
    };

    Rule m_fee, m_win, m_sixes, m_centuries;
};
