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

    // From the host
    void setItemPrice(const std::string& a_strProductId, const std::string& a_strPrice);
    void setItemPriceMicros(const std::string& a_strProductId, const std::string& a_strNumber);
    void addRestoredProduct(const std::string& a_strProductId);
    void purchasesRestored();

private:
    Purchases() = default;

    void schedulePurchasesRestored();

    std::map<std::string, std::string> m_itemPrices;
    std::map<std::string, std::string> m_itemPricesMicros;
    std::vector<std::string> m_restoredProducts;
    PurchaseDelegate* m_ptrDelegate = nullptr;
    engine::Timers m_timers;
};

} // namespace KZ
