#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "shell/ShellCallbacks.h"

/// Whether the host's store can be asked for prices and purchases just now.
bool isStoreReachable();
void showStoreUnreachableMessage();
/// The store's own text for the price of a product, or "NA".
std::string getPriceText(const std::string& a_strProductId);
/// As in "50%"; "NA" unless both prices are known.
std::string getSavingText(float a_fOfferPrice, float a_fRegularPrice);

/// A screen's real-money purchase, from the request to the tokens in the wallet.
class StoreCheckout {
public:
    /// Gets the bundle when it has been paid for and credited, and null when the purchase failed.
    using Outcome = std::function<void(const CurrencyBundleData*)>;

    StoreCheckout();
    StoreCheckout(const StoreCheckout&) = delete;
    StoreCheckout& operator=(const StoreCheckout&) = delete;

    /// Asks the store for a product that pays out the bundle. Does nothing while another request is open.
    void begin(const std::string& a_strProductId, const CurrencyBundleData* a_ptrBundle, BuyBundleCallback a_fnCredit,
               Outcome a_fnOutcome);
    bool isUnderWay() const { return m_order.has_value(); }

private:
    struct Order {
        std::string productId;
        engine::Ref<const CurrencyBundleData> bundle;
        BuyBundleCallback credit;
        Outcome outcome;
    };

    void purchaseCompleted();
    void purchaseFailed();

    std::optional<Order> m_order;
    engine::Subscription m_completed;
    engine::Subscription m_failed;
};
