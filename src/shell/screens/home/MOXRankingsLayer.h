#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/screens/home/RankingType.h"

class MOXSeasonRankingsData;

/// The season's leaderboards, one to a page.
class MOXRankingsLayer : public MOXBaseLayer {
public:
    static MOXRankingsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                    MOXSeasonRankingsData* a_ptrRankings);

    void jumpToRankingPage(RankingType a_eType);
};
