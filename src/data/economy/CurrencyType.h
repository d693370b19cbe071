#pragma once

#include <string>

/// What a price, a reward or a bundle is counted in.
enum class currency_type { Invalid, ZeltoTokens, ZeltoDollars, EnergyDrinks, RealWorld };

/// What a payment was for, so that the screen that asked can finish its purchase once a shortfall is made up.
enum class CurrencyTransactionType {
    StarPlayerCard = 0,
    RecruitmentUpsell = 1,
    Negotiation = 2,
    TeamPlayerPopup = 3,
    StaffUpgrade = 4,
    ReSign = 6,
    PlainDeduction = 7,
};

/// The form that tables and saves use. Energy drinks have none: nothing may be priced or paid in them.
currency_type stringToCurrencyType(const std::string& a_strText);
std::string currencyTypeToString(currency_type a_eCurrency);
