#pragma once

#include "data/economy/MOXUserCurrencyData.h"

/// The writable wallet. Only the user data controller holds it, because the setters neither save nor announce.
class MOXUserCurrencyDataEx : public MOXUserCurrencyData {
public:
    static MOXUserCurrencyDataEx* create(const engine::Dictionary* a_ptrInfo);
    bool initialize(const engine::Dictionary* a_ptrInfo);

    /// A balance beyond the cap is cut to it.
    void setZeltoTokens(std::int64_t a_iTokens);
    void setZeltoDollars(std::int64_t a_iDollars);
    /// The video rewards are stored only with `a_bResetVideoRewards`.
    void setEnergyDrinks(int a_iDrinks, std::int64_t a_iFullTime, bool a_bResetVideoRewards, int a_iVideoRewardsLeft,
                         int a_iCapacity, int a_iReplenishMinutes);
    void setIsPurchaseMade(bool a_bMade) { m_bPurchaseMade = a_bMade; }
    void setCurrentEnergyReplenishTime(int a_iMinutes) { m_iRechargeMinutes = a_iMinutes; }
    void setEnergyFileVersion(const std::string& a_strVersion) { m_strEnergyVersion = a_strVersion; }
};
