#pragma once

#include "data/economy/MOXCurrencyData.h"
#include "economy/store/StoreCheckout.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXUserCurrencyData;

/// The store: tokens for real money, and dollars for tokens. It lists only the bundles that the wallet has room for.
class MOXBuyCurrencyLayer : public MOXBaseLayer {
public:
    /// From a match it sells only tokens, and no coins fly.
    static MOXBuyCurrencyLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                       MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCatalogue,
                                       bool a_bFromMatch);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, MOXUserCurrencyData* a_ptrWallet,
              MOXCurrencyData* a_ptrCatalogue, bool a_bFromMatch);

    void setBuyBundleCallback(BuyBundleCallback a_callback) { m_buyBundle = std::move(a_callback); }
    /// The bundle that an offer's product pays out; the store's own tiles have no need of it.
    void setGetSiblingBundleIDCallback(std::function<std::string(const std::string&)> a_callback) {
        m_siblingBundleId = std::move(a_callback);
    }

protected:
    void backButtonPressed(engine::MenuItem* a_ptrSender) override;
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    void addTable();
    engine::Node* makeTile(int a_iRow);
    void loadDataForTable();
    void refreshTable();
    void tilePressed(const CurrencyBundleData* a_ptrBundle);
    void buyTokens(const CurrencyBundleData* a_ptrBundle);
    void bundleBought(const CurrencyBundleData* a_ptrBundle);
    void playCollectCurrencyAnim(const CurrencyBundleData* a_ptrBundle);

    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    engine::Ref<MOXCurrencyData> m_ptrCatalogue;
    engine::Ref<engine::TableView> m_ptrTable;
    BundleList m_bundles;
    BuyBundleCallback m_buyBundle;
    std::function<std::string(const std::string&)> m_siblingBundleId;
    StoreCheckout m_checkout;
    bool m_bFromMatch = false;
    bool m_bCoinsFlying = false;
};
