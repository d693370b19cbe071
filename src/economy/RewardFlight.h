#pragma once

#include "economy/CurrencyFlight.h"
#include "framework/screens/MOXBaseLayer.h"

/// Flies a payment from the middle of one of the screen's nodes to its place on the currency bar.
inline void flyCurrency(MOXBaseLayer& a_screen, currency_type a_eCurrency, const engine::Node& a_source,
                        const std::string& a_strTag) {
    startCurrencyFlight(a_screen,
                        {.currency = a_eCurrency,
                         .from = a_screen.getContentNode()->toLocal(a_source.toScene(a_source.size().centre())),
                         .to = getDestinationPosForCurrencyType(a_eCurrency, e_ScreenName::None),
                         .tag = a_strTag});
}
