#pragma once

#include <cstddef>

#include "data/records/CPlayerData.h"
#include "data/records/Lists.h"

/// The four leaderboards of the running season, best first. Players who are level keep their places.
class MOXSeasonRankingsData {
public:
    static constexpr std::size_t kPlaces = 10;

    /// The list of the division's players is read afresh at every update, so it must outlive the rankings.
    MOXSeasonRankingsData(const PlayerList* a_ptrPlayers, CPlayerData* a_ptrCaptain);

    /// Brings the leaderboards up to date and writes the captain's places into his season.
    void updateData();

    const CPlayerData* getCaptain() const { return m_ptrCaptain; }
    const PlayerList& getManOfTheSeasonList() const { return m_manOfTheSeason; }
    const PlayerList& getMostRunsList() const { return m_mostRuns; }
    const PlayerList& getMostSixesList() const { return m_mostSixes; }
    const PlayerList& getMostWicketsList() const { return m_mostWickets; }

private:
    /// Each gives the captain's place on its board, from 1, or 0 when he has none.
    int updateManOfTheSeasonList();
    int updateMostRunsList();
    int updateMostSixesList();
    int updateMostWicketsList();

    const PlayerList* m_ptrPlayers;
    engine::Ref<CPlayerData> m_ptrCaptain;
    PlayerList m_manOfTheSeason;
    PlayerList m_mostRuns;
    PlayerList m_mostSixes;
    PlayerList m_mostWickets;
};
