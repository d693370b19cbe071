#pragma once

#include "data/economy/CurrencyType.h"
#include "engine/Engine.h"

/// The player's wallet as screens and rules see it: balances and the state of the energy timer, read-only.
class MOXUserCurrencyData : public engine::Object {
public:
    static constexpr int kMaxTokens = 3000;
    static constexpr int kMaxDollars = 100'000'000;
    /// An energy figure that no division has set yet.
    static constexpr int kUnset = -1;

    bool initialize(const engine::Dictionary* a_ptrInfo);
    engine::Dictionary* toDictionary() const;

    int getAvailableZeltoTokens() const { return m_iTokens; }
    int getAvailableZeltoDollars() const { return m_iDollars; }
    /// Whether the balance covers a price; any currency but dollars is paid in tokens.
    bool canAfford(currency_type a_eCurrency, int a_iPrice) const {
        return (a_eCurrency == currency_type::ZeltoDollars ? m_iDollars : m_iTokens) >= a_iPrice;
    }
    bool getPurchaseMade() const { return m_bPurchaseMade; }

    int getAvailableEnergyDrinks() const { return m_iDrinks; }
    std::int64_t getProjectedEnergyFullTimestamp() const { return m_iFullTime; }
    int getVideoRewardsLeft() const { return m_iVideoRewardsLeft; }
    int getAvailableStorageCapacity() const { return m_iCapacity; }
    /// Minutes a drink.
    int getAvailableReplenishTime() const { return m_iReplenishMinutes; }
    /// The minutes a drink that the projected full time was worked out with.
    int getCorrespondingRechargeTime() const { return m_iRechargeMinutes; }
    const std::string& getEnergyDataVersion() const { return m_strEnergyVersion; }

protected:
    int m_iTokens = 0;
    int m_iDollars = 0;
    int m_iDrinks = 0;
    std::int64_t m_iFullTime = 0;
    int m_iVideoRewardsLeft = kUnset;
    bool m_bPurchaseMade = false;
    int m_iCapacity = kUnset;
    int m_iReplenishMinutes = kUnset;
    int m_iRechargeMinutes = kUnset;
    std::string m_strEnergyVersion;

private:
    bool parseCurrencyDataOfUser(const engine::Dictionary* a_ptrInfo);
    engine::Dictionary* createCurrencyInfoDictionary() const;
    static void bindFields(auto& a_self, auto& a_fields);
};
