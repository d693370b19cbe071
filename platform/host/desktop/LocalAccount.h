#pragma once

#include <filesystem>
#include <string>

#include "disk/JsonFile.h"

namespace host {

/// The game-services account that the settings name. Being signed in, and the achievements, last between launches.
class LocalAccount {
public:
    explicit LocalAccount(const std::filesystem::path& folder);

    bool isSignedIn() const;
    void signIn(bool online);
    void signOut();
    /// Both are empty while signed out.
    std::string playerId() const;
    std::string authCode() const;

    void recordAchievement(const std::string& id, int percent);
    void recordProgress(const std::string& jsonCounts);
    void showAchievements() const;

private:
    disk::JsonFile session_;
    disk::JsonFile achievements_;
};

} // namespace host
