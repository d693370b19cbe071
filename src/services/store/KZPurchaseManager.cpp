/*
 * Carries a purchase from the store's report to the player's wallet. A paid product waits in a
 * list until user data is loaded. Each is then offered to listeners through the purchase-completed
 * event, and credited here if none of them took it. A flag kept in the settings bars further
 * purchases from the moment one is initiated until it fails or is granted.
 */
#include "services/store/KZPurchaseManager.h"

#include "data/economy/CurrencyBundleData.h"
#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "services/LoadedGame.h"
#include "services/analytics/KZEventLogger.h"
#include "services/store/Purchases.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

constexpr const char* kGrantTimer = "grant";

void setPurchaseFlowComplete(bool a_bComplete) {
    settings().setFlag(SettingKey::kPurchaseFlowComplete, a_bComplete);
}

// Serves purchases that no listener took. The analytics and tracking calls come after the shell
// has accepted the bundle, so a failed credit is logged but not reported as a sale.
void creditProduct(const std::string& a_strProductId) {
    const CurrencyBundleData* bundle = KZ::Purchases::getInstance()->getBundleForProduct(a_strProductId);
    if (!bundle || !KZShellController::getInstance()->buyCurrencyBundle(bundle, false)) {
        engine::log("ERROR: KZPurchaseManager could not credit the product %s", a_strProductId.c_str());
        return;
    }
    eventLogger().logIAPConfirmedEvent(bundle->getBundleIAPLink());
    eventLogger().logIAPFirstPurchaseTimeEvent();
    KZ::Purchases::getInstance()->trackIAPAdjustEvent(bundle->getBundleQuantity());
}

} // namespace

KZPurchaseManager* KZPurchaseManager::sharedManager() {
    static KZPurchaseManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new KZPurchaseManager);
}

// A purchase that was under way when the last run ended must not bar the store for ever.
KZPurchaseManager::KZPurchaseManager() {
    if (!isPurchaseAllowed()) setPurchaseFlowComplete(true);
}

bool KZPurchaseManager::isPurchaseAllowed() const {
    return settings().flag(SettingKey::kPurchaseFlowComplete, true);
}

// Clearing the offer makes the first taker the only one: a second call for the same purchase gets
// false, as does a call while nothing is on offer.
bool KZPurchaseManager::takePurchase(const std::string& a_strProductId) {
    if (m_productOnOffer != a_strProductId) return false;
    m_productOnOffer.reset();
    return true;
}

void KZPurchaseManager::productsLoaded() {
    engine::log("Purchase Manager products loaded notification");
    events().dispatch(EventName::kProductsLoaded);
}

void KZPurchaseManager::productPurchaseInitiated() {
    setPurchaseFlowComplete(false);
}

void KZPurchaseManager::productPurchased(const std::string& a_strProductId) {
    m_paidProducts.push_back(a_strProductId);
    // Tried each frame until user data is loaded; the grant cancels the timer itself.
    m_timers.eachFrame(kGrantTimer, [this] { grantPaidProducts(); });
}

void KZPurchaseManager::productPurchaseFailed() {
    setPurchaseFlowComplete(true);
    showMessageBox("Your purchase was incomplete, please try again.", "");
    events().dispatch(EventName::kPurchaseFailed);
}

void KZPurchaseManager::grantPaidProducts() {
    // A store may deliver an old purchase at launch, before there is a wallet to put it in.
    if (!loadedUserData()) return;
    // Cancelled before the events go out, so that a purchase reported during the loop can start
    // the timer anew.
    m_timers.cancel(kGrantTimer);
    setPurchaseFlowComplete(true);
    // The list is emptied first, so a purchase reported by a listener goes into a fresh list and
    // does not disturb the iteration. A product paid for twice is listed twice and offered twice.
    for (const std::string& productId : std::exchange(m_paidProducts, {})) {
        m_productOnOffer = productId;
        events().dispatch(EventName::kPurchaseCompleted);
        if (takePurchase(productId)) creditProduct(productId);
    }
}
