#pragma once

#include "data/economy/CurrencyType.h"
#include "data/staff/MOXStaffModel.h"

class MOXPostMatchScreensModel;
class MOXRewardSummaryData;
class MOXStaffData;

/// What one match pays. It is saved until it is collected, so that the reward screen survives a restart.
class MOXMatchRewardsPresentationModel : public engine::Object {
public:
    /// What the rewards of a match depend on.
    struct Performance {
        int divisionLevel = 0;
        int sixes = 0;
        int centuries = 0;
    };

    /// Without a match, as after a forfeit, every amount is 0.
    static MOXMatchRewardsPresentationModel* create(const MOXPostMatchScreensModel* a_ptrMatch,
                                                    const MOXRewardSummaryData* a_ptrRules,
                                                    const MOXStaffData* a_ptrStaff);
    static MOXMatchRewardsPresentationModel* create(const engine::Dictionary* a_ptrSaved,
                                                    const MOXStaffData* a_ptrStaff);
    bool init(const Performance& a_performance, const MOXRewardSummaryData* a_ptrRules, const MOXStaffData* a_ptrStaff);
    bool init(const engine::Dictionary* a_ptrSaved, const MOXStaffData* a_ptrStaff);
    engine::Dictionary* toDictionary() const;

    int getMatchFee() const { return m_fee.amount; }
    /// The agent's share of the fee, whether or not the match was won.
    int getWinBonus() const { return m_win.amount; }
    int getSixesBonus() const { return m_sixes.amount; }
    int getCenturiesBonus() const { return m_centuries.amount; }
    currency_type getAppearanceFeeCurrencyType() const { return m_fee.currency; }
    currency_type getWinBonusCurrencyType() const { return m_win.currency; }
    currency_type getSixesBonusCurrencyType() const { return m_sixes.currency; }
    currency_type getCenturiesBonusCurrencyType() const { return m_centuries.currency; }
    MOXStaffModel* getCurrentAgentModel() const { return m_ptrAgent.get(); }

private:
    struct Reward {
        int amount = 0;
        currency_type currency = currency_type::Invalid;
    };

    /// Visits each reward with the keys of its amount and its currency in the saved file.
    static void forEachReward(auto& a_self, auto a_fnVisit);
    void addAgentsBonus(const MOXStaffData* a_ptrStaff);

    Reward m_fee, m_win, m_sixes, m_centuries;
    engine::Ref<MOXStaffModel> m_ptrAgent;
};
