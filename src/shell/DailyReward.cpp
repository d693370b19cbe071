/*
 * Records a daily reward as collected, and pays one in currency. payDailyReward credits the user
 * first and calls recordDailyReward only if that worked, with a SaveTransaction open around both
 * steps. Recording clears the missed mark, cancels the pending bonus notification, moves the
 * reminder time and asks for a save.
 */
#include "shell/DailyReward.h"

#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/support/SaveTransaction.h"
#include "services/host/LocalNotification.h"
#include "shell/Reminders.h"
#include "shell/ShellState.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

} // namespace

void recordDailyReward(ShellState& a_state, BonusType a_eType) {
    ShellGameData& data = a_state.data;
    MOXBonusDataController& bonus = *data.bonus;
    SaveTransaction transaction;
    // Invalid skips only this step; the rest of the record is still made.
    if (a_eType != BonusType::Invalid) bonus.startCalculatingNextDailyReward();
    // Runs for the first bonus only, and starts the day counter from 0.
    if (!data.firstRun->getIsFirstBonusCollected()) {
        data.firstRun->firstRewardCollected();
        bonus.setInitialRewardData();
        data.profile().setDailyRewardsDaysCounter(0);
    }
    bonus.setDailyRewardMissed(false);
    LocalNotification::cancel(Reminder::kBonusTag);
    // One day is 86400 seconds, counted from the moment of collection and not from midnight.
    data.profile().setDailyRewardCollectionReminderTimeStamp(engine::clock().seconds() + kSecondsPerDay);
    engine::events().dispatch(EventName::kSaveUserData);
}

bool payDailyReward(ShellState& a_state, currency_type a_eCurrency, int a_iAmount, const std::string& a_strSource) {
    SaveTransaction transaction;
    if (!a_state.data.user->collectCurrencyReward(a_eCurrency, a_iAmount, a_strSource)) return false;
    // Every currency other than ZeltoDollars is recorded as ZeltoTokens.
    recordDailyReward(a_state,
                      a_eCurrency == currency_type::ZeltoDollars ? BonusType::ZeltoDollars : BonusType::ZeltoTokens);
    a_state.dailyRewardPaid = true;
    return true;
}
