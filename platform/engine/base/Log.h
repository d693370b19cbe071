#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Writes one line to the log. Safe from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// Sends the log to `file`, which is rolled over when it grows large, and with `echo` to standard error too.
void openLog(const std::filesystem::path& file, bool echo);
void flushLog();
/// Lets a test see each line; an empty function stops it.
void watchLog(std::function<void(std::string_view line)> watcher);

/// Logs and records that something the game needs ("image", "sound", "text", "element", "animation") is missing.
void reportProblem(std::string_view kind, std::string_view name);
/// The problems since the last call, each as "kind: name".
std::vector<std::string> takeProblems();

} // namespace engine
