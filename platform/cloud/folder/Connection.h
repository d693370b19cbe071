#pragma once

#include <string>
#include <vector>

#include "cloud/Cloud.h"

namespace cloud {

/// The line between this device and the cloud folder. It can be cut altogether, or for one operation.
class Connection {
public:
    void setOnline(bool online) { online_ = online; }

    /// Fails an operation ("upload"), or only where its path contains some text ("upload:userData"); empty for none.
    /// The operations are sign_in, read, write, upload, download, remove and fetch.
    void failOn(const std::string& fault);

    /// Whether the operation may go ahead. No step of a path may be empty or lead upwards.
    Status check(const std::string& operation, const std::string& path) const;

private:
    bool online_ = true;
    std::string failingOperation_;
    std::string failingPath_;
};

std::vector<std::string> stepsOf(const std::string& path);

/// Calls back on a later frame.
void answer(Done done, Status status);

} // namespace cloud
