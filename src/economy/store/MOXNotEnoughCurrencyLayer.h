#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXAvatarAnimationLayer;
class MOXCurrencyData;
class MOXUserCurrencyData;

/// Offers to make up what the player lacks for a purchase. Once missing cash is bought, the screen that was
/// interrupted hears the transaction's type and finishes it; missing tokens lead to the store.
class MOXNotEnoughCurrencyLayer : public MOXBaseLayer {
public:
    static MOXNotEnoughCurrencyLayer* create(currency_type a_eCurrency, int a_iRequired,
                                             NavigationCallback a_navigation, HUDCallback a_hud,
                                             MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCatalogue,
                                             CurrencyTransactionType a_eTransaction);
    bool init(currency_type a_eCurrency, int a_iRequired, NavigationCallback a_navigation, HUDCallback a_hud,
              MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCatalogue,
              CurrencyTransactionType a_eTransaction);

    void setUserCaptainData(CPlayerData* a_ptrCaptain);
    void setBuyBundleCallback(BuyBundleCallback a_callback) { m_buyBundle = std::move(a_callback); }
    /// Takes the place of "You need more cash".
    void setPopupMessageText(const std::string& a_strMessage);

    void show() override;

protected:
    void backButtonPressed(engine::MenuItem* a_ptrSender) override;
    void onKeyReleased(engine::Key a_eKey) override;

private:
    const CurrencyBundleData* getOffer() const;
    void showOffer();
    void buyPressed(engine::MenuItem* a_ptrSender);
    void getMorePressed(engine::MenuItem* a_ptrSender);
    /// No other choice is taken during the short pause before `a_then`.
    void leaveSoon(std::function<void()> a_then);
    bool hasChosen();

    currency_type m_eCurrency = currency_type::Invalid;
    int m_iRequired = 0;
    CurrencyTransactionType m_eTransaction = CurrencyTransactionType::PlainDeduction;
    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
    engine::Ref<MOXCurrencyData> m_ptrCatalogue;
    engine::Ref<MOXAvatarAnimationLayer> m_ptrAvatar;
    BuyBundleCallback m_buyBundle;
};
