/*
 * Declares a screen whose factory takes the currency, the required amount, the wallet, the
 * catalogue and the kind of transaction. The captain, the bundle callback and the message are not
 * arguments of create, so the caller has to supply them afterwards through the setters.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXCurrencyData;
class MOXUserCurrencyData;

/// Offers to make up what the player lacks for a purchase.
class MOXNotEnoughCurrencyLayer : public MOXBaseLayer {
public:
    static MOXNotEnoughCurrencyLayer* create(currency_type a_eCurrency, int a_iRequired,
                                             NavigationCallback a_navigation, HUDCallback a_hud,
                                             MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCatalogue,
                                             CurrencyTransactionType a_eTransaction);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setBuyBundleCallback(BuyBundleCallback a_callback);
    void setPopupMessageText(const std::string& a_strMessage);
};
