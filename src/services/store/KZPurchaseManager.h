#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/store/PurchaseDelegate.h"

/// Turns the store's results into events, and sees to it that whatever was paid for is credited exactly once.
class KZPurchaseManager : public PurchaseDelegate {
public:
    static KZPurchaseManager* sharedManager();

    /// False while a purchase is under way.
    bool isPurchaseAllowed() const;

    /// For a listener of `EventName::kPurchaseCompleted`: true when that product is the one just paid for and nobody
    /// has taken it, and the caller must then credit it. The manager credits a purchase that no listener takes.
    bool takePurchase(const std::string& a_strProductId);

    void productsLoaded() override;
    void productPurchaseInitiated();
    void productPurchased(const std::string& a_strProductId) override;
    void productPurchaseFailed() override;

private:
    KZPurchaseManager();

    void grantPaidProducts();

    std::vector<std::string> m_paidProducts;
    std::optional<std::string> m_productOnOffer;
    engine::Timers m_timers;
};
