#pragma once

#include <map>
#include <string>

namespace KZ {

/// The platform's game services: the player's account and achievements.
class GameServices {
public:
    /// Progress as text, by achievement id.
    using AchievementValues = std::map<std::string, std::string>;

    static GameServices* getInstance();

    bool isSignedIn() const;
    bool isErrorInAuthentication() const { return false; }
    /// Ends in `EventName::kGoogleSignedIn`, which carries "true" on success.
    void performManualLogin();
    /// Ends in `EventName::kGoogleSignedOut`.
    void signOut();
    std::string getServerAuthCode() const;
    std::string getGameCenterPlayerId() const;

    void showAchievements();
    void reportAchievement(const std::string& a_strId, double a_dPercent, bool a_bIncremental);
    void reportMultipleAchievement(const AchievementValues& a_values, bool a_bIncremental);

private:
    GameServices() = default;
};

} // namespace KZ
