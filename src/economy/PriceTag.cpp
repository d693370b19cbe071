/*
 * Maps a currency to its icon and fills a screen's pair of price elements, so that screens show
 * sums alike.
 */
#include "economy/PriceTag.h"

#include "framework/screens/MOXBaseLayer.h"
#include "framework/support/TextUtils.h"

std::string getCurrencyImageForCurrencyType(currency_type a_eCurrency) {
    switch (a_eCurrency) {
        case currency_type::ZeltoTokens: return "HUD_token.png";
        case currency_type::ZeltoDollars: return "HUD_cash.png";
        case currency_type::EnergyDrinks: return "HUD_energy_drink.png";
        default: return "";
    }
}

void showPrice(MOXBaseLayer& a_screen, const PriceTag& a_tag, int a_iAmount, currency_type a_eCurrency) {
    a_screen.setText(a_tag.label, formatNumberByAddingCommas(a_iAmount));
    a_screen.setImage(a_tag.icon, getCurrencyImageForCurrencyType(a_eCurrency));
    // Comes last, so that the icon is placed against the label with its new text.
    a_screen.placeBeforeLabel(a_tag.icon, a_tag.label);
}
