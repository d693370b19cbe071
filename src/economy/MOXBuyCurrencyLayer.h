/*
 * The store screen gets its wallet and its navigation and HUD callbacks on creation; the two
 * callbacks that deal with bundles are set afterwards.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXUserCurrencyData;

/// The store.
class MOXBuyCurrencyLayer : public MOXBaseLayer {
public:
    static MOXBuyCurrencyLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                       MOXUserCurrencyData* a_ptrWallet, bool a_bFromMatch);

    void setBuyBundleCallback(BuyBundleCallback a_callback);
    void setGetSiblingBundleIDCallback(std::function<std::string(const std::string&)> a_callback);
};
