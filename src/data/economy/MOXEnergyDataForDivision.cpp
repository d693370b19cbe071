/*
 * Fills one division's energy rules from remote settings, which it reads through a function passed
 * in. Numbers are forced into a fixed range, and the word for when play may resume decides whether
 * the update counts as successful.
 */
#include "data/economy/MOXEnergyDataForDivision.h"

#include "framework/support/TextUtils.h"

namespace {

/// Keeps the product of any two rules within an int.
constexpr int kLargestRule = 10'000;

} // namespace

bool MOXEnergyDataForDivision::getUpdatedDataFromRemoteConfig(const std::string& a_strDivisionId,
                                                              const KeyReader& a_fnRead) {
    if (a_strDivisionId.empty()) {
        engine::log("ERROR: Invalid input argument passed to MOXEnergyDataForDivision::getUpdatedDataFromRemoteConfig");
        return false;
    }
    // For a division "x", the match cost is read from the key "energy_x_matchCost".
    const auto text = [&](const char* a_strSuffix) { return a_fnRead("energy_" + a_strDivisionId + a_strSuffix); };
    const auto number = [&](const char* a_strSuffix) {
        // Negative values become 0 and large ones 10,000, so a wrong setting cannot upset later
        // calculations.
        return std::clamp(engine::String(text(a_strSuffix)).asInt(), 0, kLargestRule);
    };
    m_iCapacity = number("_storageCapacity");
    m_iDrinkCost = number("_refillCost");
    m_iReplenishMinutes = number("_replenishTime");
    m_iMatchCost = number("_matchCost");
    // A cost that could never be paid would lock the player out.
    if (m_iMatchCost > m_iCapacity) m_iMatchCost = 0;
    m_iVideoReward = number("_videoReward");
    m_iVideoRewardCap = number("_videoRewardCap");
    m_eWhenToPlay = stringToPlayAgainType(text("_playAgainWhen"));
    // The numbers have already been replaced by now, so a false result does not mean that the old
    // rules are still in force.
    return m_eWhenToPlay != PlayAgainType::Invalid;
}

PlayAgainType MOXEnergyDataForDivision::stringToPlayAgainType(const std::string& a_strText) {
    // Compared in lower case, so "Full" and "FULL" are accepted too; the log shows the text as it
    // was given.
    const std::string word = tolowercc(a_strText);
    if (word == "full") return PlayAgainType::Full;
    if (word == "available") return PlayAgainType::Available;
    if (word.empty())
        engine::log("ERROR: Invalid input arugment passed to MOXEnergyDataForDivision::stringToPlayAgainType");
    else
        engine::log("ERROR: Unknown value \"%s\" passed to MOXEnergyDataForDivision::stringToPlayAgainType",
                    a_strText.c_str());
    return PlayAgainType::Invalid;
}
