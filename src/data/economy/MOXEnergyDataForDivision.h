#pragma once

#include "engine/Engine.h"

/// When play goes on after the last drink: once the storage is full again, or as the drinks come back one by one.
enum class PlayAgainType { Invalid, Full, Available };

/// The energy rules of one division.
class MOXEnergyDataForDivision {
public:
    /// Gives the text of a configuration key.
    using KeyReader = std::function<std::string(const std::string&)>;

    /// False when the configuration leaves the rules incomplete; they are used as read all the same.
    bool getUpdatedDataFromRemoteConfig(const std::string& a_strDivisionId, const KeyReader& a_fnRead);
    static PlayAgainType stringToPlayAgainType(const std::string& a_strText);

    PlayAgainType getWhenToPlay() const { return m_eWhenToPlay; }
    /// Tokens a drink.
    int getEnergyDrinkCost() const { return m_iDrinkCost; }
    /// Minutes a drink.
    int getStorageReplenishTime() const { return m_iReplenishMinutes; }
    int getDrinksNeededPerMatch() const { return m_iMatchCost; }
    int getDrinksStorageCapacity() const { return m_iCapacity; }
    int getDrinksEarnedPerVideoAd() const { return m_iVideoReward; }
    int getMaxAllowedRewardedVideos() const { return m_iVideoRewardCap; }

private:
    PlayAgainType m_eWhenToPlay = PlayAgainType::Invalid;
    int m_iDrinkCost = -1;
    int m_iReplenishMinutes = -1;
    int m_iMatchCost = -1;
    int m_iCapacity = -1;
    int m_iVideoReward = -1;
    int m_iVideoRewardCap = -1;
};
