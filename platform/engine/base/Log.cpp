/*
 * Formats messages and passes each line to a watcher, to stderr if echo is on, and to a file that
 * is rotated by size. `log` still serves the watcher and the echo before `openLog` has opened a
 * file. `reportProblem` logs a problem and also collects it until `takeProblems` empties the list.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr long kLogSizeCap = 1 << 20;
constexpr std::size_t kMostProblems = 200;

struct LogState {
    // Recursive because `log` calls the watcher with the lock held, and a watcher that calls
    // `flushLog`, say, locks it again on the same thread.
    std::recursive_mutex mutex;
    std::filesystem::path path;
    std::FILE* file = nullptr;
    long size = 0;
    bool echo = false;
    std::function<void(std::string_view)> watcher;
    std::vector<std::string> problems;
};

LogState& state() {
    static auto* logState = new LogState;
    return *logState;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    // The first `vsnprintf` uses up `arguments`, so a second pass needs its own copy.
    std::va_list again;
    va_copy(again, arguments);
    char buffer[256];
    const auto length =
        static_cast<std::size_t>(std::max(0, std::vsnprintf(buffer, sizeof buffer, pattern, arguments)));
    std::string text(buffer, std::min(length, sizeof buffer - 1));
    // A text of 300 characters was cut to 255 by the buffer, so it is grown to 300 and written
    // again in full. A formatting error counts as length 0 and gives an empty text.
    if (length >= sizeof buffer) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pattern, again);
    }
    va_end(again);
    return text;
}

// Closing comes first, so that buffered lines are on disk when the size is read. A full file is
// renamed over the previous ".old" one. A missing file reads as -1, and the count then starts at
// 0.
void reopen(LogState& log) {
    if (log.file) std::fclose(log.file);
    std::error_code error;
    log.size = static_cast<long>(std::filesystem::file_size(log.path, error));
    if (!error && log.size >= kLogSizeCap) std::filesystem::rename(log.path, log.path.string() + ".old", error);
    if (log.size < 0 || log.size >= kLogSizeCap) log.size = 0;
    log.file = std::fopen(log.path.c_str(), "ae");
}

} // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string line = formatList(pattern, arguments);
    va_end(arguments);
    while (line.ends_with('\n')) line.pop_back();

    LogState& log = state();
    const std::lock_guard lock(log.mutex);
    if (log.watcher) log.watcher(line);
    line += '\n';
    if (log.echo) std::fputs(line.c_str(), stderr);
    if (!log.file) return;
    std::fputs(line.c_str(), log.file);
    log.size += static_cast<long>(line.size());
    if (log.size >= kLogSizeCap) reopen(log);
}

void openLog(const std::filesystem::path& file, bool echo) {
    const std::lock_guard lock(state().mutex);
    state().path = file;
    state().echo = echo;
    reopen(state());
}

void flushLog() {
    const std::lock_guard lock(state().mutex);
    if (state().file) std::fflush(state().file);
}

void watchLog(std::function<void(std::string_view)> watcher) {
    const std::lock_guard lock(state().mutex);
    state().watcher = std::move(watcher);
}

void reportProblem(std::string_view kind, std::string_view name) {
    const std::string problem = std::string(kind) + ": " + std::string(name);
    auto& problems = state().problems;
    // A repeat, or anything new once the list is full, is neither stored nor logged. After
    // `takeProblems` the same problem can be reported again.
    if (problems.size() >= kMostProblems || std::ranges::find(problems, problem) != problems.end()) return;
    log("ERROR: missing %s", problem.c_str());
    problems.push_back(problem);
}

std::vector<std::string> takeProblems() {
    return std::exchange(state().problems, {});
}

} // namespace engine
