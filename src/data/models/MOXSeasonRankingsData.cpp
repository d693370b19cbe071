/*
 * Ranks the division's players on four boards and records the captain's place on each. Every board
 * goes through the same routine and differs only in the function that turns a player's season into
 * a Merit. The boards live on between updates, because their present order decides who stays ahead
 * when players are level.
 */
#include "data/models/MOXSeasonRankingsData.h"

#include <algorithm>
#include <array>

namespace {

/// What a leaderboard ranks by, then its tie-breaks; more is better.
using Merit = std::array<int, 3>;
using MeritOf = Merit (*)(const SeasonStatsModel&);

// Arrays compare from the first element on, so a later one counts only when those before it are
// equal. Fewer matches is better and is therefore negated: {20, 3, -8} beats {20, 3, -9}.
Merit seasonMerit(const SeasonStatsModel& a_season) {
    return {a_season.getMatchPointsEarnedInSeason(), a_season.getManOfMatchAwardsWonInSeason(),
            -a_season.getMatchesPlayedInSeason()};
}

// On equal runs the fewer balls faced win: 300 off 200 gives {300, -200, 0}, ahead of {300, -220,
// 0}.
Merit runsMerit(const SeasonStatsModel& a_season) {
    return {a_season.getRunsScoredInSeason(), -a_season.getBallsFacedInSeason(), 0};
}

Merit sixesMerit(const SeasonStatsModel& a_season) {
    return {a_season.getSixesHitInSeason(), -a_season.getBallsFacedInSeason(), 0};
}

Merit wicketsMerit(const SeasonStatsModel& a_season) {
    return {a_season.getWicketsTakenInSeason(), -a_season.getBallsBowledInSeason(), 0};
}

/// Returns the captain's place, from 1, or 0 when he has none.
int updateLeaderboard(PlayerList& a_board, const PlayerList& a_players, MeritOf a_meritOf,
                      const engine::Ref<CPlayerData>& a_ptrCaptain) {
    // Challengers queue behind those who hold a place, so that being level is not enough to take it.
    for (const auto& player : a_players)
        if (std::ranges::find(a_board, player) == a_board.end()) a_board.push_back(player);
    // Must come before the sort, which dereferences each player's season.
    std::erase_if(a_board, [](const CPlayerData* a_ptrPlayer) { return !a_ptrPlayer->getPlayerStatsForDivision(); });
    // Stability keeps level players in their present order. With ten places held, a newcomer level
    // with the tenth sorts eleventh and is cut below.
    std::ranges::stable_sort(a_board, std::greater{}, [=](const CPlayerData* a_ptrPlayer) {
        return a_meritOf(*a_ptrPlayer->getPlayerStatsForDivision());
    });
    // The minimum keeps a short board from being padded with empty entries.
    a_board.resize(std::min(a_board.size(), MOXSeasonRankingsData::kPlaces));

    const auto place = std::ranges::find(a_board, a_ptrCaptain);
    return place == a_board.end() ? 0 : static_cast<int>(place - a_board.begin()) + 1;
}

} // namespace

MOXSeasonRankingsData::MOXSeasonRankingsData(const PlayerList* a_ptrPlayers, CPlayerData* a_ptrCaptain)
    : m_ptrPlayers(a_ptrPlayers), m_ptrCaptain(a_ptrCaptain) {
    updateData();
}

void MOXSeasonRankingsData::updateData() {
    SeasonStatsModel* season = m_ptrCaptain ? m_ptrCaptain->getPlayerStatsForDivision() : nullptr;
    // Without a captain, his season or a player list, the boards and the stored ranks stay as they
    // were.
    if (!season || !m_ptrPlayers) return;
    season->setPlayerOfSeasonRank(updateManOfTheSeasonList());
    season->setMostRunsRank(updateMostRunsList());
    season->setMostSixesRank(updateMostSixesList());
    season->setMostWicketsRank(updateMostWicketsList());
}

int MOXSeasonRankingsData::updateManOfTheSeasonList() {
    return updateLeaderboard(m_manOfTheSeason, *m_ptrPlayers, seasonMerit, m_ptrCaptain);
}

int MOXSeasonRankingsData::updateMostRunsList() {
    return updateLeaderboard(m_mostRuns, *m_ptrPlayers, runsMerit, m_ptrCaptain);
}

int MOXSeasonRankingsData::updateMostSixesList() {
    return updateLeaderboard(m_mostSixes, *m_ptrPlayers, sixesMerit, m_ptrCaptain);
}

int MOXSeasonRankingsData::updateMostWicketsList() {
    return updateLeaderboard(m_mostWickets, *m_ptrPlayers, wicketsMerit, m_ptrCaptain);
}
