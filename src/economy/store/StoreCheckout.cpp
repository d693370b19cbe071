/*
 * Carries one real-money purchase at a time from the store request to the credited bundle, and
 * supplies the price and saving texts. begin() stores the order and calls Purchases; the completed
 * or failed event later clears the order, logs the result and calls the outcome.
 */
#include "economy/store/StoreCheckout.h"

#include <cmath>

#include "data/economy/CurrencyBundleData.h"
#include "framework/EventNames.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/Helper.h"
#include "services/store/KZPurchaseManager.h"
#include "services/store/Purchases.h"

using namespace engine;

namespace {

constexpr const char* kNoPrice = "NA";
constexpr int kListenerPriority = 30;

} // namespace

bool isStoreReachable() {
    return KZ::Purchases::getInstance()->productsLoaded() && isOnline();
}

void showStoreUnreachableMessage() {
    showMessageBox("Please check your internet connection and relaunch the application.",
                   "Cannot connect to Play Store");
}

std::string getPriceText(const std::string& a_strProductId) {
    // The store is not asked while unreachable; that case and an empty answer both end as "NA".
    const std::string price = isStoreReachable() ? KZ::Purchases::getInstance()->getProductPrice(a_strProductId) : "";
    return price.empty() ? kNoPrice : price;
}

std::string getSavingText(float a_fOfferPrice, float a_fRegularPrice) {
    if (a_fOfferPrice <= 0 || a_fRegularPrice <= 0) return kNoPrice;
    // Rounds down, so the saving is not overstated: 2 against 3 leaves 33.33, shown as "33%".
    return engine::format("%d%%", static_cast<int>(std::floor(100 - a_fOfferPrice / a_fRegularPrice * 100)));
}

StoreCheckout::StoreCheckout()
    : m_completed(events().listen(
          EventName::kPurchaseCompleted, [this] { purchaseCompleted(); }, kListenerPriority)),
      m_failed(events().listen(
          EventName::kPurchaseFailed, [this] { purchaseFailed(); }, kListenerPriority)) {}

void StoreCheckout::begin(const std::string& a_strProductId, const CurrencyBundleData* a_ptrBundle,
                          BuyBundleCallback a_fnCredit, Outcome a_fnOutcome) {
    if (m_order) return;
    // Stored before the store is asked, so the listeners find an order whenever the result comes.
    m_order = Order{a_strProductId, a_ptrBundle, std::move(a_fnCredit), std::move(a_fnOutcome)};
    KZ::Purchases::getInstance()->purchaseProduct(a_strProductId);
    eventLogger().logIAPInitiatedEvent(a_ptrBundle->getBundleIAPLink());
}

void StoreCheckout::purchaseCompleted() {
    // The event names no product, so the purchase manager is asked for this order's id; if it has
    // none, the order stays open.
    if (!m_order || !KZPurchaseManager::sharedManager()->takePurchase(m_order->productId)) return;
    const Order order = std::move(*m_order);
    // Moving out leaves the optional engaged, so it must be reset. Doing that before the callbacks
    // lets the outcome begin another purchase.
    m_order.reset();
    eventLogger().logIAPConfirmedEvent(order.bundle->getBundleIAPLink());
    eventLogger().logIAPFirstPurchaseTimeEvent();
    order.credit(order.bundle, false);
    KZ::Purchases::getInstance()->trackIAPAdjustEvent(order.bundle->getBundleQuantity());
    order.outcome(order.bundle);
}

void StoreCheckout::purchaseFailed() {
    if (!m_order) return;
    const Order order = std::move(*m_order);
    m_order.reset();
    eventLogger().logIAPFailedEvent(order.bundle->getBundleIAPLink());
    // The credit callback is not called on this path.
    order.outcome(nullptr);
}
