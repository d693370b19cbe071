/*
 * Loads the store's price list and finds bundles in it. Tokens and dollars are read by the same
 * `Exchange::read`, while energy has a section of its own. Besides lookup by product id, it can
 * build a bundle to measure for a player who is short of currency, borrowing the looks of a listed
 * one.
 */
#include "data/economy/MOXCurrencyData.h"

#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/RecordLists.h"

using namespace engine;

namespace {

/// The dollar bundle that lends its label and pictures to a shortfall.
constexpr std::size_t kShortfallDollarBundle = 1;

} // namespace

MOXCurrencyData* MOXCurrencyData::create(const Dictionary* a_ptrInfo) {
    return makeInitialised<MOXCurrencyData>(a_ptrInfo);
}

// The sections are read in turn, and the first one missing ends the reading, so a failed object
// may be partly filled.
bool MOXCurrencyData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo)
        engine::log("ERROR: Invalid input argument passed to MOXCurrencyData::init");
    else if (!initializeZeltoTokensData(a_ptrInfo->dictionary("zelto_tokens")))
        engine::log("ERROR: Failed to parse zelto tokens data in MOXCurrencyData::init");
    else if (!initializeZeltoDollarsData(a_ptrInfo->dictionary("zelto_dollars")))
        engine::log("ERROR: Failed to parse zelto dollars data in MOXCurrencyData::init");
    else if (!initializeEnergySystemData(a_ptrInfo->dictionary("energy_system")))
        engine::log("ERROR: Failed to parse energy systems data in MOXCurrencyData::init");
    else
        return true;
    return false;
}

// Only a missing section is a failure. Bundles that cannot be read are left out, so the list may
// be shorter than the table or empty, and the rate may be 0; users of these values have to check.
bool MOXCurrencyData::Exchange::read(currency_type a_eCurrency, const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) return false;
    const FieldReader fields(a_ptrInfo);
    rate = fields.real("currency_exchange_rate", 0);
    boughtWith = stringToCurrencyType(fields.text("currency_exchange_type"));
    bundles = readRecordsSkippingFailures<CurrencyBundleData>(fields.array("bundles"), a_eCurrency);
    return true;
}

bool MOXCurrencyData::initializeEnergySystemData(const Dictionary* a_ptrInfo) {
    const FieldReader fields(a_ptrInfo);
    m_iEnergyMinutesPerToken = fields.count("minutes_per_token");
    m_iNotificationDelayMinutes = fields.count("local_notification_delay_minutes");
    return a_ptrInfo != nullptr;
}

CurrencyBundleData* MOXCurrencyData::getZeltoTokensBundleWithID(const std::string& a_strProductId) const {
    // Returns the first match if two bundles share a product id.
    const auto found = std::ranges::find(m_tokens.bundles, a_strProductId, &CurrencyBundleData::getBundleIAPLink);
    return found == m_tokens.bundles.end() ? nullptr : found->get();
}

CurrencyBundleData* MOXCurrencyData::getBundleForRequiredCurrency(currency_type a_eCurrency, int a_iRequired,
                                                                  const MOXUserCurrencyData* a_ptrWallet) const {
    // For tokens no amount is worked out: the first bundle lends its looks, and price and quantity
    // are 0.
    if (a_eCurrency == currency_type::ZeltoTokens && !m_tokens.bundles.empty())
        return m_tokens.bundles.front()->getCopyWithModifiedValues(a_eCurrency, 0, 0);
    // Rules out a division by zero or a negative rate, and makes sure that the bundle at index 1
    // exists.
    if (a_eCurrency != currency_type::ZeltoDollars || !a_ptrWallet || m_dollars.rate <= 0 ||
        m_dollars.bundles.size() <= kShortfallDollarBundle)
        return nullptr;

    const int balance = a_ptrWallet->getAvailableZeltoDollars();
    // Gives 0 rather than a negative amount when the wallet already holds enough.
    const int missing = std::max(a_iRequired, balance) - balance;
    // Rounded up, as part of a token cannot be paid. With 500 required, 180 in the wallet and a
    // rate of 100, 320 are missing and the price is 3.2 rounded up to 4 tokens.
    const float price =
        std::min<float>(std::ceil(static_cast<float>(missing) / m_dollars.rate), FieldReader::kMaxCount);
    return m_dollars.bundles[kShortfallDollarBundle]->getCopyWithModifiedValues(a_eCurrency, price, missing);
}
