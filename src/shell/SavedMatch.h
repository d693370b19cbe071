#pragma once

#include <string>

/// What the file of the unfinished match holds. One that cannot be read counts as a match.
enum class SavedMatch { None, CoinToss, Match };
SavedMatch findSavedMatch();

/// Where the saved toss stands; without one, at its start.
std::string savedCoinTossStep();
/// Puts a toss that has not begun in the place of the saved match.
void saveNewCoinToss();
