/*
 * Works out what a match pays, either from the match and the reward rules or from a saved
 * dictionary. Both ways of init() set the fee first and then call addAgentsBonus(), which derives
 * the win amount from it. toDictionary() writes the rewards under the same keys that the loading
 * init() reads.
 */
#include "data/economy/MOXMatchRewardsPresentationModel.h"

#include "data/economy/MOXRewardSummaryData.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/records/RecordFields.h"
#include "data/staff/MOXStaffData.h"

using namespace engine;

namespace {

int toAmount(double a_fAmount) {
    // Clamping comes before the cast, because converting a double beyond the range of int is
    // undefined. Negative amounts become 0.
    return static_cast<int>(std::clamp<double>(a_fAmount, 0, FieldReader::kMaxCount));
}

/// `a_iValue` for each whole `a_iStep` in `a_iCount`.
int payPerStep(int a_iValue, int a_iCount, int a_iStep) {
    // Only whole steps pay: 7 sixes at 10 for every 3 give 2 steps and 20. A step of 0 or less
    // pays nothing instead of dividing by zero, and the product is taken as a double so that it
    // cannot overflow an int.
    const int steps = a_iStep > 0 ? a_iCount / a_iStep : 0;
    return toAmount(static_cast<double>(a_iValue) * steps);
}

MOXMatchRewardsPresentationModel* reportIfMissing(MOXMatchRewardsPresentationModel* a_ptrModel) {
    if (!a_ptrModel) engine::log("FATAL ERROR: MOXMatchRewardsPresentationModel::create() failed!");
    return a_ptrModel;
}

} // namespace

// The one list of keys, shared by loading and saving so that they cannot drift apart. a_self is a
// template parameter because init() passes a model to change and toDictionary() a const one.
// Renaming a key would leave rewards already saved under the old one unread.
void MOXMatchRewardsPresentationModel::forEachReward(auto& a_self, auto a_fnVisit) {
    a_fnVisit(a_self.m_fee, "match_fee", "match_fee_bonus_type");
    a_fnVisit(a_self.m_win, "win_bonus", "win_bonus_type");
    a_fnVisit(a_self.m_sixes, "six_bonus", "six_bonus_type");
    a_fnVisit(a_self.m_centuries, "centuries_bonus", "centuries_bonus_type");
}

MOXMatchRewardsPresentationModel* MOXMatchRewardsPresentationModel::create(const MOXPostMatchScreensModel* a_ptrMatch,
                                                                           const MOXRewardSummaryData* a_ptrRules,
                                                                           const MOXStaffData* a_ptrStaff) {
    Performance performance;
    if (a_ptrMatch)
        performance = {a_ptrMatch->getDivisionLevel(), a_ptrMatch->getSixesHitByUserTeam(),
                       a_ptrMatch->getCenturiesScoredByUserTeam()};
    return reportIfMissing(makeInitialised<MOXMatchRewardsPresentationModel>(performance, a_ptrRules, a_ptrStaff));
}

MOXMatchRewardsPresentationModel* MOXMatchRewardsPresentationModel::create(const Dictionary* a_ptrSaved,
                                                                           const MOXStaffData* a_ptrStaff) {
    return reportIfMissing(makeInitialised<MOXMatchRewardsPresentationModel>(a_ptrSaved, a_ptrStaff));
}

bool MOXMatchRewardsPresentationModel::init(const Performance& a_performance, const MOXRewardSummaryData* a_ptrRules,
                                            const MOXStaffData* a_ptrStaff) {
    if (a_ptrRules) {
        const MOXRewardSummaryData& rules = *a_ptrRules;
        // A step of 1 pays the fee once for each division level: a value of 100 at level 3 gives
        // 300.
        m_fee = {payPerStep(rules.getApearanceFeeValue(), a_performance.divisionLevel, 1),
                 rules.getAppearanceFeeCurrencyType()};
        // Only the currency comes from the rules; the amount is set by addAgentsBonus().
        m_win.currency = rules.getWinBonusCurrencyType();
        m_sixes = {payPerStep(rules.getSixesBonusValue(), a_performance.sixes, rules.getPerSixesHit()),
                   rules.getSixesBonusCurrencyType()};
        m_centuries = {
            payPerStep(rules.getCenturiesBonusValue(), a_performance.centuries, rules.getPerCenturiesScored()),
            rules.getCenturiesBonusCurrencyType()};
    } else {
        // The match then pays nothing, but its screens can still be shown.
        engine::log("ERROR: Invalid input argument passed to MOXMatchRewardsPresentationModel::setCurrencyTypes");
    }
    addAgentsBonus(a_ptrStaff);
    return true;
}

bool MOXMatchRewardsPresentationModel::init(const Dictionary* a_ptrSaved, const MOXStaffData* a_ptrStaff) {
    if (!a_ptrSaved) {
        engine::log(
            "FATAL ERROR : Invalid argument passed to MOXMatchRewardsPresentationModel::init(__Dictionary "
            "*a_ptrMatchRewardInfo)");
        return false;
    }
    const FieldReader fields(a_ptrSaved);
    forEachReward(*this, [&](Reward& a_reward, const char* a_strAmountKey, const char* a_strCurrencyKey) {
        a_reward = {fields.count(a_strAmountKey, 0), stringToCurrencyType(fields.text(a_strCurrencyKey))};
    });
    // Replaces the win amount just read from the save by one worked out from the saved fee and the
    // current agent.
    addAgentsBonus(a_ptrStaff);
    return true;
}

void MOXMatchRewardsPresentationModel::addAgentsBonus(const MOXStaffData* a_ptrStaff) {
    m_ptrAgent = a_ptrStaff ? a_ptrStaff->getCurrentAgent() : nullptr;
    const double percentage = m_ptrAgent ? m_ptrAgent->getBonusPercentage() : 0;
    // Relies on m_fee being set already. A bonus of 12.5 percent on a fee of 30 is 3.75, which the
    // cast cuts to 3; without an agent the bonus is 0.
    m_win.amount = toAmount(percentage * m_fee.amount / 100);
}

Dictionary* MOXMatchRewardsPresentationModel::toDictionary() const {
    FieldWriter fields;
    forEachReward(*this, [&](const Reward& a_reward, const char* a_strAmountKey, const char* a_strCurrencyKey) {
        fields.field(a_strAmountKey, a_reward.amount).field(a_strCurrencyKey, currencyTypeToString(a_reward.currency));
    });
    return fields.dictionary();
}
