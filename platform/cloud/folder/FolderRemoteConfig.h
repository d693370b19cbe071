#pragma once

#include <optional>

#include "cloud/Cloud.h"
#include "cloud/folder/Connection.h"
#include "disk/JsonFile.h"

namespace cloud {

/// Remote configuration from one JSON object. A member that is not text is served as its JSON. Every fetch reads the
/// file afresh, so that an edit shows at the next launch.
class FolderRemoteConfig : public RemoteConfig {
public:
    FolderRemoteConfig(std::filesystem::path remoteFile, std::filesystem::path activatedFile,
                       const Connection& connection);

    void setDefaults(Values defaults) override { defaults_ = std::move(defaults); }
    void fetch(int cacheSeconds, Done done) override;
    void activateFetched() override;
    std::string value(const std::string& key) const override;

private:
    std::filesystem::path remoteFile_;
    disk::JsonFile activated_;
    const Connection& connection_;
    Values defaults_;
    std::optional<Json::Value> fetched_;
};

} // namespace cloud
