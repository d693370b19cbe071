#pragma once

#include <string>

/// Receives the store's results.
class PurchaseDelegate {
public:
    virtual ~PurchaseDelegate() = default;

    virtual void productsLoaded() = 0;
    virtual void productPurchased(const std::string& a_strProductId) = 0;
    virtual void productPurchaseFailed() = 0;
};
