#pragma once

#include "framework/SettingKeys.h"
#include "framework/support/SaveTransaction.h"

/// The welcome-back gift is owed from the reminder that brings the player back to the save that pays it, so clear it
/// inside that transaction.
inline void setWelcomeBackGiftOwed(bool a_bOwed) {
    saveSetting(SettingKey::kWelcomeBackBonus, a_bOwed ? "true" : "false");
}

inline bool isWelcomeBackGiftOwed() {
    return savedSetting(SettingKey::kWelcomeBackBonus) == "true";
}
