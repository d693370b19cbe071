#pragma once

#include "shell/screens/home/SeasonLeadersLayer.h"

class CPlayerData;

/// The leaders of the season that has just ended.
class MOXPostSeasonSummaryLayer : public SeasonLeadersLayer {
public:
    /// Told which leaderboards the captain tops.
    using AchievementCallback = std::function<void(bool wickets, bool runs, bool sixes, bool playerOfTheSeason)>;

    static MOXPostSeasonSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                             const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXSeasonRankingsData* a_ptrRankings);

    void setTrackAchievementCallback(AchievementCallback a_callback) { m_trackAchievements = std::move(a_callback); }
    /// Reports a goal for each leaderboard that the captain tops. Does nothing without the achievement callback.
    void monitorGoalsProgressForCaptain(const CPlayerData* a_ptrCaptain);

private:
    void nextButtonPressCallback(engine::MenuItem* a_ptrSender);

    AchievementCallback m_trackAchievements;
};
