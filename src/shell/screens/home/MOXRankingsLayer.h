/*
 * Declares the paged leaderboard screen, which holds on to its pager and tables by reference.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "framework/widgets/ScrollLayer.h"
#include "shell/screens/home/MOXRankingTableLayer.h"

/// The season's leaderboards, one to a page.
class MOXRankingsLayer : public MOXBaseLayer {
public:
    static MOXRankingsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                    const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXSeasonRankingsData* a_ptrRankings);

    // Pages count from 1 and types from 0, so the type with value 2 is on page 3. Call it after
    // init, which creates the pager.
    void jumpToRankingPage(RankingType a_eType) { m_ptrPager->moveToPage(static_cast<int>(a_eType) + 1); }

private:
    void addScrollView(const MOXSeasonRankingsData* a_ptrRankings);

    engine::Ref<ScrollLayer> m_ptrPager;
    std::vector<engine::Ref<MOXRankingTableLayer>> m_tables;
};
