/*
 * Keeps the player's energy drinks in step with time, matches, videos and purchases, under the
 * rules of one division at a time. The wallet holds a drink count and the time at which the
 * storage will be full; drinks earned by waiting are worked out from that time, so time spent away
 * from the game counts too. setEnergyControllerForDivision() has to find a division before drinks
 * can be spent or earned. Changes go out through store(), and a one-second timer runs
 * updateEnergyDrinks() to hand out what has come due.
 */
#include "data/economy/MOXEnergySystemController.h"

#include "data/goals/GoalIds.h"
#include "framework/EventNames.h"
#include "framework/support/GoalEvents.h"
#include "framework/support/SaveTransaction.h"
#include "services/analytics/KZEventLogger.h"
#include "services/host/LocalNotification.h"

using namespace engine;

namespace {

constexpr int kRemoteConfigPriority = 1;

std::int64_t now() {
    return engine::clock().seconds();
}

std::int64_t secondsPerDrink(const MOXEnergyDataForDivision& a_rules) {
    return a_rules.getStorageReplenishTime() * std::int64_t{60};
}

/// The drinks in hand when the storage will be full in `a_iSecondsLeft`.
int drinksBeforeFull(const MOXEnergyDataForDivision& a_rules, std::int64_t a_iSecondsLeft) {
    const int capacity = a_rules.getDrinksStorageCapacity();
    const std::int64_t step = secondsPerDrink(a_rules);
    // A replenish time of 0 minutes makes the step 0, which would divide by zero below, so the
    // storage then counts as full.
    if (a_iSecondsLeft <= 0 || step == 0) return capacity;
    // Rounds up, because a drink still on its way is not in hand yet. With a capacity of 5, 600
    // seconds a drink and 1500 seconds left, (1500 + 599) / 600 gives 3 missing, so 2 are in hand.
    const std::int64_t missing = (a_iSecondsLeft + step - 1) / step;
    return static_cast<int>(std::max<std::int64_t>(capacity - missing, 0));
}

} // namespace

MOXEnergySystemController::MOXEnergySystemController(MOXUserCurrencyData* a_ptrWallet, EnergyUpdateCallback a_fnUpdate,
                                                     SpendCallback a_fnSpend,
                                                     const std::vector<std::string>& a_divisionIds)
    : m_ptrWallet(a_ptrWallet), m_fnUpdate(std::move(a_fnUpdate)), m_fnSpend(std::move(a_fnSpend)) {
    // Returning early leaves m_ptrSystemData null and starts no timer. No division can be set
    // after that, so the other methods stop at their check of m_ptrRules and never reach the null
    // wallet.
    if (!m_ptrWallet || !m_fnUpdate || !m_fnSpend) {
        engine::log(
            "ERROR: Invalid argument passed to MOXEnergySystemController(MOXUserCurrencyData *a_ptrUserCurrencyData)");
        return;
    }
    m_ptrSystemData = MOXEnergySystemData::create(a_divisionIds);
    if (!m_ptrSystemData) {
        engine::log(
            "ERROR: Failed to create MOXEnergySystemData in MOXEnergySystemController(MOXUserCurrencyData "
            "*a_ptrUserCurrencyData)");
        return;
    }
    m_ptrSystemData->getUpdatedDataFromRemoteConfig();
    m_configUpdated = events().listen(
        EventName::kRemoteConfigUpdated, [this] { m_ptrSystemData->getUpdatedDataFromRemoteConfig(); },
        kRemoteConfigPriority);
    m_timers.every("refill", 1.0f, [this] { updateEnergyDrinks(); });
}

void MOXEnergySystemController::setEnergyControllerForDivision(const std::string& a_strDivisionId) {
    m_ptrRules = m_ptrSystemData ? m_ptrSystemData->getEnergySystemData(a_strDivisionId) : nullptr;
    if (!m_ptrRules) return;
    // A wallet filled under another version of the rules is not converted: its count and full time
    // are dropped and the storage starts full.
    if (m_ptrSystemData->getEnergyFileVersion() != m_ptrWallet->getEnergyDataVersion()) return fillUp();

    std::int64_t fullTime = m_ptrWallet->getProjectedEnergyFullTimestamp();
    const int oldMinutes = m_ptrWallet->getCorrespondingRechargeTime();
    const int newMinutes = m_ptrRules->getStorageReplenishTime();
    // Stretches or shrinks the wait still to come in proportion to the new replenish time. With
    // 1200 seconds left, going from 10 to 15 minutes a drink gives 1200 * 15 / 10 = 1800 seconds.
    // Multiplying first keeps the integer division from losing the ratio.
    if (oldMinutes > 0 && oldMinutes != newMinutes && fullTime > now())
        fullTime = now() + (fullTime - now()) * newMinutes / oldMinutes;

    const int videosLeft = m_ptrWallet->getVideoRewardsLeft();
    const int videoCap = m_ptrRules->getMaxAllowedRewardedVideos();
    // A smaller storage or video cap in the new division cuts down what the player has; a larger
    // one adds nothing here. Only a video count that was never set starts at the cap.
    store(std::min(m_ptrWallet->getAvailableEnergyDrinks(), m_ptrRules->getDrinksStorageCapacity()), fullTime,
          videosLeft == MOXUserCurrencyData::kUnset ? videoCap : std::min(videosLeft, videoCap));
}

void MOXEnergySystemController::updateEnergyDrinks() {
    if (!m_ptrRules) return;
    const int drinks = m_ptrWallet->getAvailableEnergyDrinks();
    const int capacity = m_ptrRules->getDrinksStorageCapacity();
    if (drinks == capacity) return;

    const std::int64_t fullTime = m_ptrWallet->getProjectedEnergyFullTimestamp();
    const int expected = drinksBeforeFull(*m_ptrRules, fullTime - now());
    // Under the Full rule an empty storage stays at 0 until every drink is back. With at least one
    // drink left, the others still arrive singly.
    const bool waitsUntilFull = drinks == 0 && m_ptrRules->getWhenToPlay() == PlayAgainType::Full;
    if (expected == capacity) {
        eventLogger().logEnergyDrinksEarnedEvent("IdleEarn", std::max(capacity - drinks, 0), capacity);
        fillUp();
    } else if (expected > drinks && !waitsUntilFull) {
        // Fewer drinks than in hand means the clock was set back: that delays the next refill, it takes nothing.
        eventLogger().logEnergyDrinksEarnedEvent("IdleEarn", 1, expected);
        // The full time is passed on unchanged, so the countdown runs on and the same check a
        // second later finds nothing new until the next drink is due.
        store(expected, fullTime);
    }
}

bool MOXEnergySystemController::isRequiredEnergyAvailable() const {
    return !m_ptrRules || m_ptrWallet->getAvailableEnergyDrinks() >= m_ptrRules->getDrinksNeededPerMatch();
}

bool MOXEnergySystemController::deductEnergyDrinksForMatch() {
    // The rules need their own check, since isRequiredEnergyAvailable() answers true when no
    // division is set.
    if (!m_ptrRules || !isRequiredEnergyAvailable()) return false;
    const int cost = m_ptrRules->getDrinksNeededPerMatch();
    // Capped at the capacity so that fullTimeWith() cannot give a time in the past. With 3 of 5
    // drinks and a cost of 1, 2 remain and the storage is full three steps from now.
    const int drinks = std::min(m_ptrWallet->getAvailableEnergyDrinks() - cost, m_ptrRules->getDrinksStorageCapacity());
    eventLogger().logEnergyDrinksBurnedEvent(cost, drinks);
    store(drinks, fullTimeWith(drinks));
    return true;
}

bool MOXEnergySystemController::collectVideoReward() {
    if (!m_ptrRules || missingDrinks() == 0) return true;
    const int reward = m_ptrRules->getDrinksEarnedPerVideoAd();
    // Only the room left is filled: a reward of 2 with 4 of 5 drinks in hand adds 1.
    const int drinks = m_ptrWallet->getAvailableEnergyDrinks() + std::min(reward, missingDrinks());
    eventLogger().logEnergyDrinksEarnedEvent("RewardedVideo", reward, drinks);
    store(drinks, fullTimeWith(drinks), std::max(m_ptrWallet->getVideoRewardsLeft() - 1, 0));
    dispatchGoalEvents(GoalId::kEnergyVideoWatched, EventName::kOwnerGoal);
    return true;
}

bool MOXEnergySystemController::buyMissingDrinks() {
    if (!m_ptrRules) return false;
    const int missing = missingDrinks();
    // Lives until the function returns, so that the payment and the refill both happen within it.
    const SaveTransaction paymentAndDrinks;
    if (!m_fnSpend(currency_type::ZeltoTokens, missing * m_ptrRules->getEnergyDrinkCost(), "energyDrinks",
                   CurrencyTransactionType::PlainDeduction))
        return false;
    eventLogger().logEnergyDrinksEarnedEvent("CurrencyBurn", missing, m_ptrRules->getDrinksStorageCapacity());
    fillUp();
    return true;
}

void MOXEnergySystemController::scheduleLocalNotification() const {
    if (!m_ptrRules || missingDrinks() == 0) return;
    LocalNotification::cancel(kNotificationTag);
    LocalNotification::show("Your Energy Drinks are full. Come back and play!",
                            m_ptrWallet->getProjectedEnergyFullTimestamp() - now(), kNotificationTag,
                            LocalNotification::kSound);
}

int MOXEnergySystemController::missingDrinks() const {
    return std::max(m_ptrRules->getDrinksStorageCapacity() - m_ptrWallet->getAvailableEnergyDrinks(), 0);
}

// The inverse of drinksBeforeFull(): the time given here yields the same number of drinks when it
// is read back at once, so the timer does not correct a value just stored.
std::int64_t MOXEnergySystemController::fullTimeWith(int a_iDrinks) const {
    return now() + secondsPerDrink(*m_ptrRules) * (m_ptrRules->getDrinksStorageCapacity() - a_iDrinks);
}

void MOXEnergySystemController::fillUp() {
    store(m_ptrRules->getDrinksStorageCapacity(), now(), m_ptrRules->getMaxAllowedRewardedVideos());
}

// Needs m_ptrRules, as do fillUp(), missingDrinks() and fullTimeWith(); the callers check it
// first. Without a_videoRewards the callback gets false and 0, which tells it to leave the video
// count alone.
void MOXEnergySystemController::store(int a_iDrinks, std::int64_t a_iFullTime, std::optional<int> a_videoRewards) {
    m_fnUpdate(a_iDrinks, a_iFullTime, a_videoRewards.has_value(), a_videoRewards.value_or(0),
               m_ptrRules->getDrinksStorageCapacity(), m_ptrRules->getStorageReplenishTime());
}
