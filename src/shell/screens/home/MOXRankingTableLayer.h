#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/screens/home/RankingType.h"

class CPlayerData;
class MOXSeasonRankingsData;

/// One leaderboard's top ten, as a page of the rankings screen.
class MOXRankingTableLayer : public MOXBaseLayer {
public:
    static constexpr int kRowTag = 111;

    static MOXRankingTableLayer* create(NavigationCallback a_navigation, RankingType a_eType,
                                        const MOXSeasonRankingsData* a_ptrRankings);
    bool init(NavigationCallback a_navigation, RankingType a_eType, const MOXSeasonRankingsData* a_ptrRankings);

    void updateRankingTable();
    /// The pictures that follow the rankings: the leader's portrait, and the panels of the rows, one of which may mark
    /// the player's captain.
    static std::vector<std::string> picturesDrawn(const MOXSeasonRankingsData& a_rankings, RankingType a_eType);

private:
    void createTableCells();
    engine::Node* createLeaderRow(const CPlayerData& a_player) const;
    engine::Node* createRow(const CPlayerData& a_player, int a_iRank) const;

    RankingType m_eType = RankingType::PlayerOfTheSeason;
    const MOXSeasonRankingsData* m_ptrRankings = nullptr;
};
