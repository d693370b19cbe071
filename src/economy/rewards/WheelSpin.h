#pragma once

#include <string>

#include "framework/support/SaveTransaction.h"

inline constexpr const char* kWheelSpinOwedKey = "wheel_spin_owed";
/// The number of the last season whose spin was owed.
inline constexpr const char* kWheelSpinSeasonKey = "wheel_spin_season";

/// Each new season brings a spin of the wheel. It is owed from the save that begins the season to the one that holds
/// its prize, so set it inside those transactions.
inline void setWheelSpinOwed(bool a_bOwed) {
    saveSetting(kWheelSpinOwedKey, a_bOwed ? "true" : "false");
}

inline bool isWheelSpinOwed() {
    return savedSetting(kWheelSpinOwedKey) == "true";
}

/// Owes the spin of a season that begins, unless it was owed already: a season set up again after its files were lost
/// has had its spin. False when it was.
inline bool oweWheelSpinOfSeason(int a_iSeasonNumber) {
    const std::string season = std::to_string(a_iSeasonNumber);
    if (savedSetting(kWheelSpinSeasonKey) == season) return false;
    saveSetting(kWheelSpinSeasonKey, season);
    setWheelSpinOwed(true);
    return true;
}

/// For a career that begins again, whose seasons have owed nothing yet.
inline void forgetWheelSpinSeasons() {
    saveSetting(kWheelSpinSeasonKey, "");
    setWheelSpinOwed(false);
}
