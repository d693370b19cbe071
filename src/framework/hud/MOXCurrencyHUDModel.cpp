/*
 * Wraps the wallet for the currency bar; asked to do so without one, it logs an error and returns
 * null.
 */
#include "framework/hud/MOXCurrencyHUDModel.h"

#include "data/economy/MOXUserCurrencyData.h"

MOXCurrencyHUDModel* MOXCurrencyHUDModel::create(MOXUserCurrencyData* a_ptrWallet) {
    if (!a_ptrWallet) {
        engine::log("ERROR: Invalid input argument passed to MOXCurrencyHUDModel::create");
        return nullptr;
    }
    auto* model = engine::make<MOXCurrencyHUDModel>();
    model->m_ptrWallet = a_ptrWallet;
    return model;
}
