#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;
class MOXSeasonRankingsData;

/// The leaders of the season that has just ended.
class MOXPostSeasonSummaryLayer : public MOXBaseLayer {
public:
    static MOXPostSeasonSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                             MOXSeasonRankingsData* a_ptrRankings);

    void setTrackAchievementCallback(std::function<void(bool, bool, bool, bool)> a_callback);
    void monitorGoalsProgressForCaptain(CPlayerData* a_ptrCaptain);
};
