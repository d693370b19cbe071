#pragma once

#include <cstdint>
#include <string>

/// Reminders that the device shows while the game is closed. There is one for each tag.
class LocalNotification {
public:
    /// What every reminder sounds like.
    static constexpr const char* kSound = "item_thud.aif";

    static void show(const std::string& a_strMessage, std::int64_t a_iDelaySeconds, const std::string& a_strTag,
                     const std::string& a_strSound);
    static void cancel(const std::string& a_strTag);
    /// Does nothing: this platform's icons have no badge.
    static void resetAppBadgeCount() {}
};
