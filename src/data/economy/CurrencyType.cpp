/*
 * Translates currencies to text and back through one table, so the two directions cannot drift
 * apart.
 */
#include "data/economy/CurrencyType.h"

#include "engine/Engine.h"

namespace {

constexpr std::pair<currency_type, std::string_view> kCurrencyTexts[] = {
    {currency_type::ZeltoTokens, "zelto_tokens"},
    {currency_type::ZeltoDollars, "zelto_dollars"},
    {currency_type::RealWorld, "real_world_currency"},
};

} // namespace

// An unknown text gives `Invalid` without a log entry, so callers have to check the result.
currency_type stringToCurrencyType(const std::string& a_strText) {
    if (a_strText.empty()) engine::log("ERROR: Invalid input argument passed to stringToCurrencyType");
    for (const auto& [currency, text] : kCurrencyTexts)
        if (text == a_strText) return currency;
    return currency_type::Invalid;
}

// Energy drinks are not in the table and give an empty text, as `Invalid` does, but without a log
// entry.
std::string currencyTypeToString(currency_type a_eCurrency) {
    if (a_eCurrency == currency_type::Invalid)
        engine::log("ERROR: Invalid input argument passed to currencyTypeToString");
    for (const auto& [currency, text] : kCurrencyTexts)
        if (currency == a_eCurrency) return std::string(text);
    return {};
}
