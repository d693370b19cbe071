/*
 * Creates the writable wallet and changes it in memory, keeping balances set here between 0 and
 * their caps. A wallet comes out of create only when the base class could read the dictionary;
 * otherwise the failure is logged and the result is null.
 */
#include "data/economy/MOXUserCurrencyDataEx.h"

#include "framework/support/ErrorReport.h"

using namespace engine;

MOXUserCurrencyDataEx* MOXUserCurrencyDataEx::create(const Dictionary* a_ptrInfo) {
    auto* wallet = make<MOXUserCurrencyDataEx>();
    if (wallet->initialize(a_ptrInfo)) return wallet;
    engine::log("ERROR: MOXUserCurrencyDataEx::create failed!");
    logCrashHandledEvent("MOXUserCurrencyDataEx::create", "ERROR: Failed to create", " ");
    return nullptr;
}

bool MOXUserCurrencyDataEx::initialize(const Dictionary* a_ptrInfo) {
    if (MOXUserCurrencyData::initialize(a_ptrInfo)) return true;
    logCrashHandledEvent("MOXUserCurrencyDataEx::initialize", "FATAL ERROR: MOXUserCurrencyData init failed!", " ");
    return false;
}

// The 64-bit parameter lets a sum be cut before it is narrowed to int: 2900 + 200 is stored as
// 3000, and -50 as 0.
void MOXUserCurrencyDataEx::setZeltoTokens(std::int64_t a_iTokens) {
    m_iTokens = static_cast<int>(std::clamp<std::int64_t>(a_iTokens, 0, kMaxTokens));
}

void MOXUserCurrencyDataEx::setZeltoDollars(std::int64_t a_iDollars) {
    m_iDollars = static_cast<int>(std::clamp<std::int64_t>(a_iDollars, 0, kMaxDollars));
}

// The recharge minutes are left alone; setCurrentEnergyReplenishTime changes those.
void MOXUserCurrencyDataEx::setEnergyDrinks(int a_iDrinks, std::int64_t a_iFullTime, bool a_bResetVideoRewards,
                                            int a_iVideoRewardsLeft, int a_iCapacity, int a_iReplenishMinutes) {
    m_iDrinks = a_iDrinks;
    m_iFullTime = a_iFullTime;
    m_iCapacity = a_iCapacity;
    m_iReplenishMinutes = a_iReplenishMinutes;
    if (a_bResetVideoRewards) m_iVideoRewardsLeft = a_iVideoRewardsLeft;
}
