#pragma once

#include <string>
#include <string_view>

#include "data/economy/CurrencyType.h"

class MOXBaseLayer;

/// Empty for real money.
std::string getCurrencyImageForCurrencyType(currency_type a_eCurrency);

/// The two elements of a screen that show a sum of money.
struct PriceTag {
    std::string_view label;
    std::string_view icon;
};

/// Writes the amount with commas, and puts its currency's icon in front of it.
void showPrice(MOXBaseLayer& a_screen, const PriceTag& a_tag, int a_iAmount, currency_type a_eCurrency);
