#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

class CPlayerData;
class MOXCaptainCareerStatsModel;

/// The bits of the user record's achievement flags.
namespace AchievementBit {
inline constexpr int kFirstSigning = 0x1;
inline constexpr int kSadStar = 0x2;
inline constexpr int kDuck = 0x4;
inline constexpr int kSuperSkills = 0x8;
inline constexpr int kManOfTheMatch = 0x10;
inline constexpr int kDoubleCentury = 0x200;
inline constexpr int kRuns5000 = 0x400;
inline constexpr int kWickets100 = 0x800;
inline constexpr int kRuns10000 = 0x1000;
inline constexpr int kWickets200 = 0x2000;
inline constexpr int kChampions = 0x4000;
} // namespace AchievementBit

/// What `AchievementsManager::unlockedAchievementEvent` takes.
namespace AchievementEvent {
inline constexpr const char* kSigning = "achievement_sign_signing";
inline constexpr const char* kSadStar = "achievement_sad_star";
inline constexpr const char* kSuperSkills = "achievement_super_skills";
inline constexpr const char* kManOfTheMatch = "achievement_man_of_the_match";
inline constexpr const char* kChampions = "achievement_champions";
} // namespace AchievementEvent

/// Decides the achievements and reports them to the game services. Nothing is unlocked while the player is signed
/// out, so that a later event still can.
class AchievementsManager {
public:
    static AchievementsManager* getInstance();

    void setAchievementsFlag(int a_iBits) { m_iUnlocked = a_iBits; }
    /// Called with all the bits whenever one is added, so that they can be saved.
    void setAchievementsFlagCallback(std::function<void(int)> a_callback) { m_flagCallback = std::move(a_callback); }
    void setCaptainPlayerData(CPlayerData* a_ptrCaptain);

    void unlockedAchievementEvent(const std::string& a_strName);
    void unlockAchievementsAfterBowl(int a_iBits);
    /// Leading a leaderboard earns no achievement.
    void unlockAchievementsAfterSeason(bool, bool, bool, bool) {}
    void trackAchievementsAfterMatch(const MOXCaptainCareerStatsModel* a_ptrCareer);

private:
    AchievementsManager() = default;

    void unlock(int a_iBits);

    int m_iUnlocked = 0;
    engine::Ref<CPlayerData> m_ptrCaptain;
    std::function<void(int)> m_flagCallback;
};
