/*
 * Reads the match payment rules from a dictionary with one section for each reward. init() hands
 * the sections to Rule::read(), and a single bad one makes the whole object fail.
 */
#include "data/economy/MOXRewardSummaryData.h"

#include "data/records/RecordFields.h"

using namespace engine;

MOXRewardSummaryData* MOXRewardSummaryData::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXRewardSummaryData>(a_ptrInfo);
}

bool MOXRewardSummaryData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to MOXRewardSummaryData::initialize");
        return false;
    }
    // The && stops at the first section that fails, so just that one is logged and the later ones
    // stay unread. Only sixes and centuries name a step key.
    return m_fee.read(a_ptrInfo->dictionary("appearance_fee"), "initializeAppearanceFeeData") &&
           m_win.read(a_ptrInfo->dictionary("win_bonus"), "initializeWinBonusData") &&
           m_sixes.read(a_ptrInfo->dictionary("sixes_bonus"), "initializeSixesBonusData", "sixes_hit") &&
           m_centuries.read(a_ptrInfo->dictionary("centuries"), "initializeCenturiesBonusData", "centuries_scored");
}

bool MOXRewardSummaryData::Rule::read(const Dictionary* a_ptrInfo, const char* a_strReader, const char* a_strStepKey) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to MOXRewardSummaryData::%s", a_strReader);
        return false;
    }
    FieldReader fields(a_ptrInfo);
    fields.required("value", value);
    if (a_strStepKey) fields.required(a_strStepKey, step);
    fields.required("animation", animation);
    currency = stringToCurrencyType(fields.text("currency"));
    // A currency text that does not map to a known type fails the rule even when all its fields
    // are present.
    return fields.isComplete() && currency != currency_type::Invalid;
}
