#pragma once

#include <string>

#include "data/economy/CurrencyType.h"

enum class BonusType;
struct ShellState;

/// Saves today's bonus as taken, and starts the wait for tomorrow's.
void recordDailyReward(ShellState& a_state, BonusType a_eType);
/// Credits the bonus and records it in one save, so that quitting while its coins fly cannot earn it again.
bool payDailyReward(ShellState& a_state, currency_type a_eCurrency, int a_iAmount, const std::string& a_strSource);
