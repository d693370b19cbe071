#pragma once

#include <memory>

#include "cloud/Cloud.h"
#include "cloud/folder/Connection.h"
#include "cloud/folder/FolderApp.h"
#include "cloud/folder/FolderRemoteConfig.h"
#include "cloud/folder/FolderStorage.h"

namespace cloud {

/// The desktop's cloud: a folder, which several devices may share. docs/services.md shows what lies where.
class FolderCloud : public Service {
public:
    /// Once the analytics log is this big it replaces the previous one and a new one is begun.
    static constexpr std::uintmax_t kAnalyticsLogLimit = 512 * 1024;

    /// `deviceFolder` keeps what belongs to this device alone: who is signed in, and the activated configuration.
    FolderCloud(std::filesystem::path folder, std::filesystem::path deviceFolder);

    Connection& connection() { return connection_; }
    /// Keeps a link that opened the game for the listener.
    void openLink(std::string url);

    App& app(const AppOptions& options = {}) override;
    Storage& storage() override { return storage_; }
    RemoteConfig& remoteConfig() override { return remoteConfig_; }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void setLinkListener(std::function<void(const std::string&)> listener) override;
    void fetchLinks() override;

private:
    std::filesystem::path folder_;
    std::filesystem::path deviceFolder_;
    Connection connection_;
    FolderStorage storage_;
    FolderRemoteConfig remoteConfig_;
    std::map<std::string, FolderApp> apps_;
    std::vector<std::string> pendingLinks_;
    std::function<void(const std::string&)> linkListener_;
};

} // namespace cloud
