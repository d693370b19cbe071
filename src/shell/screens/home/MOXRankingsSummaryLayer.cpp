/*
 * Sets up the screen of season leaders from the given rankings and loads its data again whenever
 * it is shown.
 */
#include "shell/screens/home/MOXRankingsSummaryLayer.h"

MOXRankingsSummaryLayer* MOXRankingsSummaryLayer::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                         const MOXSeasonRankingsData* a_ptrRankings) {
    return createScreen<MOXRankingsSummaryLayer>("MOXRankingsSummaryLayer", std::move(a_navigation), std::move(a_hud),
                                                 a_ptrRankings);
}

bool MOXRankingsSummaryLayer::init(NavigationCallback a_navigation, HUDCallback a_hud,
                                   const MOXSeasonRankingsData* a_ptrRankings) {
    // Missing rankings make this fail before the base is touched.
    if (!a_ptrRankings || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    setScreenName(e_ScreenName::RankingsSummary);
    buildLeadersScreen("rankings_summary_layer", a_ptrRankings);
    return true;
}

// Loading here as well as building in init lets the screen pick up rankings that changed since it
// was built.
void MOXRankingsSummaryLayer::show() {
    MOXBaseLayer::show();
    loadScreenData();
}
