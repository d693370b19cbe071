#pragma once

#include <string>
#include <vector>

/// Receives the store's results.
class PurchaseDelegate {
public:
    virtual ~PurchaseDelegate() = default;

    virtual void productsLoaded() = 0;
    /// The host finishes each transaction itself, so by default nothing follows.
    virtual void productTransactionCompleted(const std::string& /*a_strProductId*/) {}
    virtual void productPurchased(const std::string& a_strProductId) = 0;
    virtual void productPurchaseFailed() = 0;
    /// Every product is consumed when bought, so by default there is nothing to give back.
    virtual void transactionsRestored(const std::vector<std::string>& /*a_productIds*/) {}
};
