/*
 * Changes the balances in the user's wallet and reports the changes. Gains pass through
 * addCurrency() and payments through deductCurrency(); both check the request, change the balance,
 * log to analytics where that applies, and then dispatch the currency event that makes the
 * controller save. Buying dollars chains the two, paying in tokens first. Energy data takes a
 * separate path straight to the wallet's setters.
 */
#include <algorithm>

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/CurrencyBundleData.h"
#include "data/economy/CurrencyType.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/records/RecordFields.h"
#include "framework/EventNames.h"
#include "framework/support/SaveTransaction.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

/// Store purchases have analytics events of their own.
constexpr const char* kStorePurchaseReason = "IAP";

// Energy drinks are in the wallet too, but they are set through setEnergyDrinksData() and cannot
// be credited or spent as a balance.
bool hasBalance(currency_type a_eType) {
    return a_eType == currency_type::ZeltoTokens || a_eType == currency_type::ZeltoDollars;
}

} // namespace

std::string getStringFromCurrencyType(currency_type a_eType) {
    if (a_eType == currency_type::Invalid) return {};
    return a_eType == currency_type::EnergyDrinks ? "energy_drinks" : currencyTypeToString(a_eType);
}

// The kind is checked first because the choice below would otherwise return the dollars for
// anything that is not tokens.
int MOXUserDataController::getBalance(currency_type a_eType) const {
    if (!m_ptrWallet || !hasBalance(a_eType)) return 0;
    return a_eType == currency_type::ZeltoTokens ? m_ptrWallet->getAvailableZeltoTokens()
                                                 : m_ptrWallet->getAvailableZeltoDollars();
}

// Callers must have checked the wallet, since the setters are called on it without a test. The sum
// is made in 64 bits because it can pass the range of int: 2,147,483,000 plus 1,000 is
// 2,147,484,000, above the limit of 2,147,483,647.
void MOXUserDataController::changeBalance(currency_type a_eType, int a_iDelta) {
    const std::int64_t balance = std::int64_t{getBalance(a_eType)} + a_iDelta;
    if (a_eType == currency_type::ZeltoTokens) m_ptrWallet->setZeltoTokens(balance);
    if (a_eType == currency_type::ZeltoDollars) m_ptrWallet->setZeltoDollars(balance);
}

// Compares with the negated balance instead of adding, so a large gain cannot overflow. With a
// balance of 50, a change of -50 passes and -51 does not.
bool MOXUserDataController::isCurrencyTransactionPossible(currency_type a_eType, int a_iDelta) const {
    return a_iDelta >= -getBalance(a_eType);
}

bool MOXUserDataController::addCurrency(currency_type a_eType, int a_iAmount, const std::string& a_strReason) {
    // A kind without a balance is refused: a gain that adds nothing must not be reported and logged as made.
    if (!m_ptrWallet || !hasBalance(a_eType) || !isCurrencyTransactionPossible(a_eType, a_iAmount)) return false;
    changeBalance(a_eType, a_iAmount);
    if (a_strReason != kStorePurchaseReason) {
        engine::log("%s", a_strReason.c_str());
        // The balance is read after the change, so analytics gets the new total.
        eventLogger().logEarnEvent(getStringFromCurrencyType(a_eType), a_iAmount, a_strReason, getBalance(a_eType));
    }
    // Dispatched last, so that the save it triggers already contains the new balance.
    events().dispatch(EventName::kCurrencyUpdated);
    return true;
}

bool MOXUserDataController::collectCurrencyReward(currency_type a_eType, int a_iAmount,
                                                  const std::string& a_strReason) {
    return addCurrency(a_eType, a_iAmount, a_strReason);
}

bool MOXUserDataController::deductCurrency(currency_type a_eType, int a_iAmount, const std::string& a_strReason,
                                           bool a_bShortfall) {
    // A negative amount is refused: deducting it would add to the balance.
    if (!m_ptrWallet || a_iAmount < 0 || !isCurrencyTransactionPossible(a_eType, -a_iAmount)) return false;
    changeBalance(a_eType, -a_iAmount);
    // A price of 0 succeeds and still dispatches the event, but there is no spending to log.
    if (a_iAmount != 0) {
        eventLogger().logBurnEvent(getStringFromCurrencyType(a_eType), a_iAmount,
                                   a_bShortfall ? "shortfall" : a_strReason, getBalance(a_eType));
    }
    events().dispatch(EventName::kCurrencyUpdated);
    return true;
}

// A token bundle is credited without charging any balance here, and its reason keeps it out of the
// earn events. A dollar bundle is paid for with tokens.
bool MOXUserDataController::buyCurrencyBundle(const CurrencyBundleData* a_ptrBundle, bool a_bShortfall) {
    if (!a_ptrBundle) {
        engine::log("ERROR: Invalid input argument passed to MOXUserDataController::buyCurrencyBundle.");
        return false;
    }
    const currency_type type = a_ptrBundle->getCurrencyType();
    if (type == currency_type::ZeltoTokens)
        return addCurrency(type, a_ptrBundle->getBundleQuantity(), kStorePurchaseReason);
    if (type != currency_type::ZeltoDollars) return false;

    // The tokens must never be saved as spent without the dollars that they bought.
    const SaveTransaction together;
    // Converting a float outside the range of int is undefined, so the price is limited first. The
    // lower limit is -1 and not 0 so that a price such as -5 is refused by deductCurrency() and
    // does not become free.
    const auto price = static_cast<int>(std::clamp<float>(a_ptrBundle->getBundlePrice(), -1, FieldReader::kMaxCount));
    // The dollars are added only if the payment succeeded: a price of 120 with 100 tokens stops at
    // the first call, and both balances stay as they were.
    return deductCurrency(currency_type::ZeltoTokens, price, a_ptrBundle->getBundleLabel(), a_bShortfall) &&
           addCurrency(type, a_ptrBundle->getBundleQuantity(), "dollars_exchange");
}

// No event is dispatched here, so the flag is written with the next save.
void MOXUserDataController::inAppPurchaseMade() {
    if (m_ptrWallet) m_ptrWallet->setIsPurchaseMade(true);
}

void MOXUserDataController::setCurrentEnergyReplenishTime(int a_iMinutes) {
    if (!m_ptrWallet) return;
    m_ptrWallet->setCurrentEnergyReplenishTime(a_iMinutes);
    events().dispatch(EventName::kCurrencyUpdated);
}

void MOXUserDataController::setEnergyDrinksData(int a_iDrinks, std::int64_t a_iFullTime, bool a_bResetVideoRewards,
                                                int a_iVideoRewardsLeft, int a_iStorageCapacity,
                                                int a_iReplenishMinutes) {
    if (!m_ptrWallet) return;
    // Has to be worked out before the setter below, which overwrites the values it compares.
    // Repeating a call with the same drinks, full time and video rewards then causes no further
    // save.
    const bool changed = a_iDrinks != m_ptrWallet->getAvailableEnergyDrinks() ||
                         a_iFullTime != m_ptrWallet->getProjectedEnergyFullTimestamp() ||
                         a_iVideoRewardsLeft != m_ptrWallet->getVideoRewardsLeft();
    m_ptrWallet->setEnergyDrinks(a_iDrinks, a_iFullTime, a_bResetVideoRewards, a_iVideoRewardsLeft, a_iStorageCapacity,
                                 a_iReplenishMinutes);
    if (changed) events().dispatch(EventName::kCurrencyUpdated);
}

void MOXUserDataController::setEnergyDataFileVersion(const std::string& a_strVersion) {
    if (m_ptrWallet) m_ptrWallet->setEnergyFileVersion(a_strVersion);
}
