#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace cloud {
class FolderCloud;
}
namespace social {
class LocalNetwork;
}

namespace host {

class DesktopHost;

/// Everything that a phone would supply: installs the desktop's host, cloud and social network for as long as it lives.
class DesktopDevice {
public:
    struct Options {
        std::filesystem::path saveDir;
        std::filesystem::path cloudDir;   ///< By default "cloud" in the save folder.
        std::filesystem::path configFile; ///< Optional.
        std::string link;                 ///< The link that opened the game, if any.
        bool headless = false;            ///< Never opens a browser or writes to the user's Pictures folder.
    };

    /// Null for a bad settings file, and then `error` is one line saying what is wrong and where.
    static std::unique_ptr<DesktopDevice> install(const Options& options, std::string& error);

    /// Takes the settings in force instead of reading `Options::configFile`.
    explicit DesktopDevice(const Options& options);
    ~DesktopDevice();

    void setOnline(bool online);
    /// "sweetspot://action" is a deep link for the game; a web address is a link for the cloud to hand on.
    void openLink(const std::string& url);
    cloud::FolderCloud& cloud() { return *cloud_; }

private:
    std::unique_ptr<DesktopHost> host_;
    std::unique_ptr<cloud::FolderCloud> cloud_;
    std::unique_ptr<social::LocalNetwork> social_;
};

} // namespace host
