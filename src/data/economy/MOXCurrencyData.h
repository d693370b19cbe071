#pragma once

#include "data/economy/CurrencyBundleData.h"

class MOXUserCurrencyData;

using BundleList = std::vector<engine::Ref<CurrencyBundleData>>;

/// The store's price list: what each currency is bought with, at which rate and in which bundles.
class MOXCurrencyData : public engine::Object {
public:
    static MOXCurrencyData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);

    currency_type getZeltoTokensExchangeCurrency() const { return m_tokens.boughtWith; }
    float getZeltoTokensExchangeRate() const { return m_tokens.rate; }
    const BundleList& getZeltoTokensBundlesList() const { return m_tokens.bundles; }
    currency_type getZeltoDollarsExchangeCurrency() const { return m_dollars.boughtWith; }
    /// Dollars per token.
    float getZeltoDollarsExchangeRate() const { return m_dollars.rate; }
    const BundleList& getZeltoDollarsBundlesList() const { return m_dollars.bundles; }
    int getEnergyMinutesPerToken() const { return m_iEnergyMinutesPerToken; }
    int getLocalNotificationDelayMinutes() const { return m_iNotificationDelayMinutes; }

    CurrencyBundleData* getZeltoTokensBundleWithID(const std::string& a_strProductId) const;
    /// A new bundle for the not-enough-currency popup: for dollars, exactly what the wallet lacks of `a_iRequired`.
    /// Null when the store has nothing to offer in that currency.
    CurrencyBundleData* getBundleForRequiredCurrency(currency_type a_eCurrency, int a_iRequired,
                                                     const MOXUserCurrencyData* a_ptrWallet) const;

private:
    struct Exchange {
        bool read(currency_type a_eCurrency, const engine::Dictionary* a_ptrInfo);

        currency_type boughtWith = currency_type::Invalid;
        float rate = 0.0f;
        BundleList bundles;
    };

    bool initializeZeltoTokensData(const engine::Dictionary* a_ptrInfo) {
        return m_tokens.read(currency_type::ZeltoTokens, a_ptrInfo);
    }
    bool initializeZeltoDollarsData(const engine::Dictionary* a_ptrInfo) {
        return m_dollars.read(currency_type::ZeltoDollars, a_ptrInfo);
    }
    bool initializeEnergySystemData(const engine::Dictionary* a_ptrInfo);

    Exchange m_tokens;
    Exchange m_dollars;
    int m_iEnergyMinutesPerToken = -1;
    int m_iNotificationDelayMinutes = -1;
};
