#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

class CurrencyBundleData;
class PurchaseDelegate;

namespace KZ {

/// The game's side of the host's store: which products exist, what they cost, and the request to buy one.
class Purchases {
public:
    static Purchases* getInstance();

    void setProductIDs(const std::vector<std::string>& a_productIds);
    void requestProducts();
    bool productsLoaded() const;
    bool isProductIdExist(const std::string& a_strProductId) const;
    /// Ends in `EventName::kPurchaseCompleted` or `kPurchaseFailed`.
    void purchaseProduct(const std::string& a_strId);
    void restorePurchases();
    void trackIAPAdjustEvent(int a_iQuantity);

    /// The store's id for a token bundle or an offer; empty for anything else.
    std::string getProductStoreId(const std::string& a_strId) const;
    /// The token bundle that a product pays out; null for an unknown product.
    const CurrencyBundleData* getBundleForProduct(const std::string& a_strProductId) const;
    /// The price as the store writes it; empty until reported.
    std::string getProductPrice(const std::string& a_strId) const;
    /// 0 until reported.
    float getProductPriceInDecimal(const std::string& a_strId) const;

    void setDelegate(PurchaseDelegate* a_ptrDelegate) { m_ptrDelegate = a_ptrDelegate; }
    PurchaseDelegate* getDelegate() const { return m_ptrDelegate; }

    using Prices = std::map<std::string, std::string>; ///< By store product id.
    const std::vector<std::string>& getProductsArray() const { return m_products; }
    void setProductsArray(std::vector<std::string> a_products) { m_products = std::move(a_products); }
    /// Until they are handed on to the delegate.
    const std::vector<std::string>& getRestoredProductsArray() const { return m_restoredProducts; }
    void setRestoredProductsArray(std::vector<std::string> a_products) { m_restoredProducts = std::move(a_products); }
    const Prices& getItemPrices() const { return m_itemPrices; }
    void setItemPrices(Prices a_prices) { m_itemPrices = std::move(a_prices); }
    const Prices& getItemPricesMicros() const { return m_itemPricesMicros; }
    void setItemPricesMicros(Prices a_prices) { m_itemPricesMicros = std::move(a_prices); }
    /// The first text of the latest restore report.
    const std::string& getLastRestoredText() const { return m_strLastRestoredText; }

    /// Every product is consumed when bought, so the store keeps no transactions to register.
    void registeredTransaction(const std::string& /*a_strId*/) {}
    void registerSavedTransactions() {}

    // From the host
    void setItemPrice(const std::string& a_strProductId, const std::string& a_strPrice);
    void setItemPriceMicros(const std::string& a_strProductId, const std::string& a_strNumber);
    void addRestoredProduct(const std::string& a_strText, const std::string& a_strProductId);
    void purchasesRestored();

private:
    Purchases() = default;

    void schedulePurchasesRestored();

    Prices m_itemPrices;
    Prices m_itemPricesMicros;
    std::vector<std::string> m_products;
    std::vector<std::string> m_restoredProducts;
    std::string m_strLastRestoredText;
    PurchaseDelegate* m_ptrDelegate = nullptr;
    engine::Timers m_timers;
};

} // namespace KZ
