#pragma once

#include <memory>
#include <optional>

#include "LaunchOptions.h"
#include "host/desktop/DesktopDevice.h"

/// The game's place on this machine: its resources, its save folder with the log and the settings store, and the
/// stand-ins for a phone's services. Only one game at a time may use a save folder.
class Installation {
public:
    Installation() = default;
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation();

    /// On failure, says why in one line and gives the exit code.
    std::optional<int> open(const LaunchOptions& options, bool headless);
    host::DesktopDevice& device() const { return *device_; }

private:
    std::unique_ptr<host::DesktopDevice> device_;
    int lock_ = -1;
};
