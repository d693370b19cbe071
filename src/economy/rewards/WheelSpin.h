#pragma once

#include "framework/support/SaveTransaction.h"

inline constexpr const char* kWheelSpinOwedKey = "wheel_spin_owed";

/// Each new season brings a spin of the wheel. It is owed from the save that begins the season to the one that holds
/// its prize, so set it inside those transactions.
inline void setWheelSpinOwed(bool a_bOwed) {
    saveSetting(kWheelSpinOwedKey, a_bOwed ? "true" : "false");
}

inline bool isWheelSpinOwed() {
    return savedSetting(kWheelSpinOwedKey) == "true";
}
