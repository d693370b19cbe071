/*
 * Stores each reminder by tag with the time it falls due, and checks that time only when the
 * reminder is cancelled. No timer runs and nothing is displayed.
 */
#include "host/desktop/Reminders.h"

#include "engine/Engine.h"
#include "host/Listener.h"

namespace host {
namespace {

constexpr const char* kInactivityPrefix = "inactive_";
constexpr const char* kDue = "due";

} // namespace

void Reminders::schedule(const std::string& tag, const std::string& message, std::int64_t delaySeconds) {
    Json::Value reminder;
    reminder["message"] = message;
    // An absolute time, so it still holds after a restart: scheduled at 1000 with a delay of 3600,
    // it is due at 4600.
    reminder[kDue] = Json::Int64{engine::clock().seconds() + delaySeconds};
    reminders_.set(tag, reminder);
}

void Reminders::cancel(const std::string& tag) {
    if (isOverdueInactivityReminder(tag)) {
        // However many fell due, the game is opened once.
        for (const std::string& other : reminders_.all().getMemberNames()) {
            // Removing all the overdue ones now keeps the cancelling of their tags, one by one,
            // from sending the notice again.
            if (isOverdueInactivityReminder(other)) reminders_.remove(other);
        }
        notify(&Listener::openedFromNotification);
    }
    reminders_.remove(tag);
}

bool Reminders::isOverdueInactivityReminder(const std::string& tag) const {
    // The type checks come before the time is read, so a missing or malformed entry counts as not
    // overdue.
    const Json::Value& reminder = reminders_.get(tag);
    return tag.starts_with(kInactivityPrefix) && reminder.isObject() && reminder[kDue].isInt64() &&
           reminder[kDue].asInt64() <= engine::clock().seconds();
}

} // namespace host
