#pragma once

#include "engine/Engine.h"

class MOXUserCurrencyData;

/// The wallet, as the currency bar sees it.
class MOXCurrencyHUDModel : public engine::Object {
public:
    /// Null without a wallet.
    static MOXCurrencyHUDModel* create(MOXUserCurrencyData* a_ptrWallet);

    MOXUserCurrencyData* getUserCurrencyData() const { return m_ptrWallet; }

private:
    engine::Ref<MOXUserCurrencyData> m_ptrWallet;
};
