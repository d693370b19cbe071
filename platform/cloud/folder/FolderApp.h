#pragma once

#include "cloud/Cloud.h"
#include "cloud/folder/Connection.h"
#include "disk/JsonFile.h"

namespace cloud {

/// An app whose database is one JSON file. A credential's secret is "anything:account", and the account's name is the
/// user id; the anonymous user is made up once for each device.
class FolderApp : public App {
public:
    FolderApp(std::filesystem::path databaseFile, std::filesystem::path sessionFile, const Connection& connection);

    std::string currentUser() const override;
    void signIn(const Credential& credential, Done done) override;
    void signOut() override;

    void read(const std::string& path, std::function<void(const Status&, const Json::Value&)> done) override;
    void write(const std::string& path, const Json::Value& value, Done done) override;
    void update(const std::string& path, const Json::Value& members, Done done) override;

private:
    std::string anonymousUser();
    Status change(const std::string& path, const std::function<void(Json::Value&)>& edit);

    std::filesystem::path databaseFile_;
    disk::JsonFile session_;
    const Connection& connection_;
};

} // namespace cloud
