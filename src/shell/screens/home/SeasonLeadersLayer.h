#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXSeasonRankingsData;

/// A screen with a panel for the leader of each leaderboard. A panel opens the whole board.
class SeasonLeadersLayer : public MOXBaseLayer {
public:
protected:
    /// `buildScreen`, with the panels bound and filled.
    void buildLeadersScreen(const std::string& a_strLayout, const MOXSeasonRankingsData* a_ptrRankings);
    void loadScreenData();
    void viewBtnCallback(engine::MenuItem* a_ptrSender);

    const MOXSeasonRankingsData* m_ptrRankings = nullptr;
};
