/*
 * Passes the game's store requests to the host device and keeps what the host reports back, namely
 * prices and restored products. Which products are on sale is not stored here but worked out from
 * the shell's currency and offer data whenever an id is looked up. Price lookups and purchases go
 * through that check first. Restored products are gathered one by one, then handed to the delegate
 * together after a short delay.
 */
#include "services/store/Purchases.h"

#include <json/value.h>

#include "data/economy/CurrencyBundleData.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXIAPUpsellData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "framework/EventNames.h"
#include "host/Host.h"
#include "services/store/KZPurchaseManager.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace KZ {
namespace {

constexpr float kRestoreDelay = 0.1F;

/// The bundle that each product of the store pays out: a token bundle itself, an offer its sibling.
using ActiveStore = std::map<std::string, const CurrencyBundleData*>;

// Built afresh on each call, so it follows the current data. It holds plain pointers to bundles
// owned elsewhere and is meant for immediate use. No value means that the shell or its data is
// absent, which callers can tell from a store that lacks the product.
std::optional<ActiveStore> getActiveStore() {
    if (!KZShellController::hasInstance()) return std::nullopt;
    const MOXCurrencyData* currency = KZShellController::getInstance()->getCurrencyData();
    const MOXUpsellDataController* upsells = KZShellController::getInstance()->getUpsellsDataControllerObject();
    if (!currency || !upsells) return std::nullopt;

    ActiveStore store;
    for (const auto& bundle : currency->getZeltoTokensBundlesList())
        store.emplace(bundle->getBundleIAPLink(), bundle.get());
    // Token bundles went in first and emplace keeps an existing entry, so an id used by both a
    // bundle and an offer pays out the bundle.
    for (const auto& offer : upsells->getIAPUpsellsDataList()) {
        store.emplace(offer->getIAPUpsellProductID(),
                      currency->getZeltoTokensBundleWithID(offer->getIAPUpsellSiblingBundleID()));
    }
    return store;
}

std::string entryOf(const std::map<std::string, std::string>& a_prices, const std::string& a_strProductId) {
    const auto found = a_prices.find(a_strProductId);
    return found != a_prices.end() ? found->second : "";
}

} // namespace

Purchases* Purchases::getInstance() {
    static Purchases* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new Purchases);
}

void Purchases::setProductIDs(const std::vector<std::string>& a_productIds) {
    // Typed as an array so that an empty list is sent as [] and not as null.
    Json::Value ids(Json::arrayValue);
    for (const std::string& id : a_productIds) ids.append(id);
    const std::string json = ids.toStyledString();
    engine::log("JSON AS STRING: %s", json.c_str());
    host::device().setProductIdentifiers(json);
}

void Purchases::requestProducts() {
    host::device().requestProducts();
}

bool Purchases::productsLoaded() const {
    return host::device().productsLoaded();
}

bool Purchases::isProductIdExist(const std::string& a_strProductId) const {
    return host::device().isProductExistInValidBundleList(a_strProductId);
}

void Purchases::purchaseProduct(const std::string& a_strId) {
    host::device().buyButtonPressed(getProductStoreId(a_strId));
}

void Purchases::restorePurchases() {
    host::device().restoreInAppPurchase();
}

void Purchases::trackIAPAdjustEvent(int a_iQuantity) {
    host::device().trackIAPAdjustEvent(a_iQuantity);
}

// An id on sale comes back unchanged, so this is a check and not a translation. The log tells a
// missing store from a missing product, though both give the same empty result.
std::string Purchases::getProductStoreId(const std::string& a_strId) const {
    const std::optional<ActiveStore> store = getActiveStore();
    if (store && store->contains(a_strId)) return a_strId;
    engine::log(store ? "FATAL ERROR: Failed to find product ID in active store inside Purchases::getProductStoreId"
                      : "FATAL ERROR: Failed to find active store dictionary in Purchases::getProductStoreId");
    return "";
}

// Null also when the store cannot be built; the purchase manager then logs an error and credits
// nothing.
const CurrencyBundleData* Purchases::getBundleForProduct(const std::string& a_strProductId) const {
    const std::optional<ActiveStore> store = getActiveStore();
    return store && store->contains(a_strProductId) ? store->at(a_strProductId) : nullptr;
}

// An unknown product turns into an empty id, which has no entry unless one was set under that key,
// so it normally reads like a price not yet reported.
std::string Purchases::getProductPrice(const std::string& a_strId) const {
    return entryOf(m_itemPrices, getProductStoreId(a_strId));
}

float Purchases::getProductPriceInDecimal(const std::string& a_strId) const {
    return String(entryOf(m_itemPricesMicros, getProductStoreId(a_strId))).asFloat();
}

void Purchases::setItemPrice(const std::string& a_strProductId, const std::string& a_strPrice) {
    m_itemPrices[a_strProductId] = a_strPrice;
}

void Purchases::setItemPriceMicros(const std::string& a_strProductId, const std::string& a_strNumber) {
    m_itemPricesMicros[a_strProductId] = a_strNumber;
}

// Products pile up for the hand-over, while each call replaces the text.
void Purchases::addRestoredProduct(const std::string& a_strText, const std::string& a_strProductId) {
    m_strLastRestoredText = a_strText;
    m_restoredProducts.push_back(a_strProductId);
}

// The list is read when the timer fires, so products added during the delay are still handed over.
void Purchases::purchasesRestored() {
    m_timers.once("restored", kRestoreDelay, [this] { schedulePurchasesRestored(); });
}

void Purchases::schedulePurchasesRestored() {
    // The purchase manager stands in when no delegate was set. It inherits the default
    // transactionsRestored, which does nothing.
    if (!m_ptrDelegate) m_ptrDelegate = KZPurchaseManager::sharedManager();
    if (m_restoredProducts.empty()) {
        events().dispatch(EventName::kPurchaseRestoreFailed);
    } else {
        // Emptied as it is handed on, so that the next restore does not deliver the same products
        // again.
        m_ptrDelegate->transactionsRestored(std::exchange(m_restoredProducts, {}));
    }
}

} // namespace KZ
