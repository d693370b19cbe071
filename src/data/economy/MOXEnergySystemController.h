#pragma once

#include "data/economy/MOXEnergySystemData.h"
#include "data/economy/MOXUserCurrencyData.h"

/// Spends and refills the energy drinks by the rules of the player's division. It reads the wallet directly but
/// changes it only through the update callback, which also saves and announces the change.
class MOXEnergySystemController {
public:
    static constexpr const char* kNotificationTag = "energy_notification";

    using EnergyUpdateCallback = std::function<void(int drinks, std::int64_t fullTime, bool resetVideoRewards,
                                                    int videoRewardsLeft, int capacity, int replenishMinutes)>;
    using SpendCallback =
        std::function<bool(currency_type, int amount, const std::string& reason, CurrencyTransactionType)>;

    MOXEnergySystemController(MOXUserCurrencyData* a_ptrWallet, EnergyUpdateCallback a_fnUpdate,
                              SpendCallback a_fnSpend, const std::vector<std::string>& a_divisionIds);

    /// The caller then stores the division's replenish time and the rules' file version in the wallet.
    void setEnergyControllerForDivision(const std::string& a_strDivisionId);
    bool isRequiredEnergyAvailable() const;
    bool deductEnergyDrinksForMatch();
    bool collectVideoReward();
    bool buyMissingDrinks();
    void scheduleLocalNotification() const;
    /// Hands out the drinks that time has brought. Runs by itself once a second.
    void updateEnergyDrinks();

    /// Null until a known division is set.
    MOXEnergyDataForDivision* getEnergyDataForCurrentDivision() const { return m_ptrRules; }
    MOXEnergySystemData* getEnergySystemData() const { return m_ptrSystemData.get(); }

private:
    void store(int a_iDrinks, std::int64_t a_iFullTime, std::optional<int> a_videoRewards = {});
    void fillUp();
    int missingDrinks() const;
    std::int64_t fullTimeWith(int a_iDrinks) const;

    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    EnergyUpdateCallback m_fnUpdate;
    SpendCallback m_fnSpend;
    engine::Ref<MOXEnergySystemData> m_ptrSystemData;
    MOXEnergyDataForDivision* m_ptrRules = nullptr;
    engine::Subscription m_configUpdated;
    engine::Timers m_timers;
};
