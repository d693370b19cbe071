#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXBonusData;
class MOXBonusModel;

/// A popup that pays one bonus of the daily track, and reports it when the coins have landed.
class BonusPopup : public MOXBaseLayer {
public:
    void setCollectDailyRewardCallback(CollectDailyRewardCallback a_callback) { m_fnReport = std::move(a_callback); }
    void setAddCurrencyCallback(CollectCurrencyCallback a_callback) { m_fnAddCurrency = std::move(a_callback); }

    static std::string getBonusImageForBonusType(BonusType a_eType);

protected:
    /// Null for a day that the track lacks. Day 0 is the consolation for a missed day.
    static const MOXBonusModel* getBonusForDay(const MOXBonusData& a_track, int a_iDay);

    /// Pays from the element `a_strIcon`. A bonus that is missing, or is not money, is only reported.
    void collect(const MOXBonusModel* a_ptrBonus, const char* a_strButton, const char* a_strIcon);
    bool isCollected() const { return m_bCollected; }
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    CollectDailyRewardCallback m_fnReport;
    CollectCurrencyCallback m_fnAddCurrency;
    BonusType m_eType{};
    std::string m_strValue;
    bool m_bCollected = false;
};
