#pragma once

/// The local notifications that call the player back. The energy system has one of its own.
namespace Reminder {
inline constexpr const char* kBonusTag = "tag_bonus_reminder_notifications";
} // namespace Reminder
