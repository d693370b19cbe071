/*
 * Decides whether a cloud operation may go ahead, and delivers its answer through the scheduler. A
 * bad path is reported first, then being offline, then the chosen fault.
 */
#include "cloud/folder/Connection.h"

#include <algorithm>

#include "engine/Engine.h"

namespace cloud {

void Connection::failOn(const std::string& fault) {
    // "upload:userData" gives the operation "upload" and the text "userData". Without a colon the
    // path text is empty, and since empty text is found in any path, the operation then fails
    // everywhere.
    const auto colon = fault.find(':');
    failingOperation_ = fault.substr(0, colon);
    failingPath_ = colon == std::string::npos ? "" : fault.substr(colon + 1);
}

Status Connection::check(const std::string& operation, const std::string& path) const {
    const auto leadsAstray = [](const std::string& step) {
        return step.empty() || step == "." || step == ".." || step.find('\0') != std::string::npos;
    };
    // An empty path, a leading or trailing slash and a double slash all produce an empty step, so
    // they are refused here.
    if (std::ranges::any_of(stepsOf(path), leadsAstray)) return {Error::InvalidPath, "The path is not valid."};
    if (!online_) return {Error::Unavailable, "The device is offline."};
    if (operation == failingOperation_ && path.find(failingPath_) != std::string::npos) {
        return {Error::Unavailable, "The connection was lost."};
    }
    return {};
}

std::vector<std::string> stepsOf(const std::string& path) {
    // Starts with one empty step, so the result is never empty: "a/b" gives two steps and "" gives
    // one empty one.
    std::vector<std::string> steps(1);
    for (const char c : path) {
        if (c == '/') {
            steps.emplace_back();
        } else {
            steps.back() += c;
        }
    }
    return steps;
}

void answer(Done done, Status status) {
    // Without a callback nothing is posted.
    if (done) engine::scheduler().post([done = std::move(done), status = std::move(status)] { done(status); });
}

} // namespace cloud
