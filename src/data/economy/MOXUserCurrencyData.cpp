/*
 * Turns a saved dictionary into the wallet's fields and back, with one list of keys serving both
 * directions. Loading goes from initialize through the parse step to bindFields, and saving runs
 * the same bindFields over a FieldWriter. A load without tokens, dollars or drinks is reported as
 * failed.
 */
#include "data/economy/MOXUserCurrencyData.h"

#include "data/records/RecordFields.h"
#include "framework/support/ErrorReport.h"

using namespace engine;

// A field added here is both loaded and saved. The type of a_self is deduced because it is const
// when saving.
void MOXUserCurrencyData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.required("zelto_tokens", a_self.m_iTokens);
    a_fields.required("zelto_dollars", a_self.m_iDollars);
    a_fields.required("energy_drinks", a_self.m_iDrinks);
    a_fields.field("projected_energy_full_timestamp", a_self.m_iFullTime);
    a_fields.field("corresponding_recharge_time", a_self.m_iRechargeMinutes);
    a_fields.field("video_rewards_left", a_self.m_iVideoRewardsLeft);
    a_fields.field("energy_file_version", a_self.m_strEnergyVersion);
    a_fields.field("is_purchase_made", a_self.m_bPurchaseMade);
    a_fields.field("storage_capacity", a_self.m_iCapacity);
    a_fields.field("replenish_time", a_self.m_iReplenishMinutes);
}

bool MOXUserCurrencyData::initialize(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        constexpr const char* kCause = "ERROR: Invalid input argument passed to MOXUserCurrencyData::initialize";
        engine::log("%s", kCause);
        logCrashHandledEvent("MOXUserCurrencyData::initialize", kCause, " ");
        return false;
    }
    return parseCurrencyDataOfUser(a_ptrInfo);
}

bool MOXUserCurrencyData::parseCurrencyDataOfUser(const Dictionary* a_ptrInfo) {
    // This has to come before the read: afterwards it would overwrite the saved timestamp.
    m_iFullTime = engine::clock().seconds();
    FieldReader fields(a_ptrInfo);
    bindFields(*this, fields);
    // A saved balance of 3500 tokens becomes 3000.
    m_iTokens = std::min(m_iTokens, kMaxTokens);
    m_iDollars = std::min(m_iDollars, kMaxDollars);
    return fields.isComplete();
}

Dictionary* MOXUserCurrencyData::toDictionary() const {
    return createCurrencyInfoDictionary();
}

Dictionary* MOXUserCurrencyData::createCurrencyInfoDictionary() const {
    FieldWriter fields;
    bindFields(*this, fields);
    return fields.dictionary();
}
