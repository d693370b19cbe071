/*
 * Passes reminders straight to the host and keeps no list of them here.
 */
#include "services/host/LocalNotification.h"

#include "host/Host.h"

void LocalNotification::show(const std::string& a_strMessage, std::int64_t a_iDelaySeconds, const std::string& a_strTag,
                             const std::string& a_strSound) {
    // The host takes sound, tag and delay in another order; the texts could be swapped without a
    // compile error.
    host::device().showLocalNotification(a_strMessage, a_strSound, a_strTag, a_iDelaySeconds);
}

void LocalNotification::cancel(const std::string& a_strTag) {
    host::device().cancelLocalNotification(a_strTag);
}
