#pragma once

#include "disk/JsonFile.h"
#include "social/Social.h"

namespace social {

/// The desktop's social network: one local account, whose login lasts from launch to launch.
class LocalNetwork : public Network {
public:
    struct Account {
        std::string id;
        std::string fullName;
        bool refusesLogin = false;
    };

    LocalNetwork(Account account, std::filesystem::path stateFile);

    void login() override;
    void logout() override;
    bool isLoggedIn() const override;
    std::string accessToken() const override;
    void api(const std::string& path, const std::string& method, const Parameters& parameters,
             const std::string& tag) override;

private:
    Account account_;
    disk::JsonFile state_;
};

} // namespace social
