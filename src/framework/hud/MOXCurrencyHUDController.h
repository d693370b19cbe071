#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/screens/ScreenCallbacks.h"

class MOXCurrencyHUDModel;
class MOXCurrencyHUDView;
class MOXUserCurrencyData;

/// Owns the currency bar, keeps it up with the wallet, and shows it when a screen asks.
class MOXCurrencyHUDController : public engine::Object {
public:
    /// Without a wallet the controller has no bar to show. While the bar offers the store, it holds what the store
    /// needs prefetched, as it was when the bar was last shown, and until it is hidden.
    static MOXCurrencyHUDController* create(NavigationCallback a_navigation, MOXUserCurrencyData* a_ptrWallet);
    /// Takes the bar off the screen.
    ~MOXCurrencyHUDController() override;

    /// Shows the bar on the shell's overlay stack.
    void showCurrencyHUD(bool a_bStoreAvailable, bool a_bSettingsAvailable);
    /// The same on any layer.
    void showOn(engine::Node* a_ptrLayer, bool a_bStoreAvailable, bool a_bSettingsAvailable);
    /// Only while the bar lies on the shell's overlay stack.
    void hideCurrencyHUD();
    /// Only while the bar lies on that layer.
    void hideFrom(const engine::Node* a_ptrLayer);
    bool isCurrencyHUDVisible() const;
    bool isStoreBtnEnabled() const;

private:
    engine::Ref<MOXCurrencyHUDModel> m_ptrModel;
    engine::Ref<MOXCurrencyHUDView> m_ptrView;
    engine::Subscription m_walletListener;
    std::shared_ptr<engine::AssetGroup> m_ptrStorePictures;
};
