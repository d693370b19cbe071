#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "disk/JsonFile.h"

namespace host {

/// Local notifications, kept on disk. A desktop has nowhere to show them while the game is closed, so coming back
/// after an inactivity reminder fell due counts as opening the game from it.
class Reminders {
public:
    explicit Reminders(std::filesystem::path file) : reminders_(std::move(file)) {}

    void schedule(const std::string& tag, const std::string& message, std::int64_t delaySeconds);
    /// The game cancels its reminders whenever the player is back, which is when an overdue one is noticed.
    void cancel(const std::string& tag);

private:
    bool isOverdueInactivityReminder(const std::string& tag) const;

    disk::JsonFile reminders_;
};

} // namespace host
