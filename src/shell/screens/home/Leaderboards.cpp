/*
 * Maps a ranking type to its list of players and to the figure that list is ranked by, and from
 * the two finds who leads.
 */
#include "shell/screens/home/Leaderboards.h"

#include "data/models/MOXSeasonRankingsData.h"

const PlayerList& rankedPlayers(const MOXSeasonRankingsData& a_rankings, RankingType a_eType) {
    switch (a_eType) {
        case RankingType::MostRuns: return a_rankings.getMostRunsList();
        case RankingType::MostSixes: return a_rankings.getMostSixesList();
        case RankingType::MostWickets: return a_rankings.getMostWicketsList();
        // Types without a case of their own use the man of the season list, and rankingFigure's
        // default gives match points for them. The two switches must keep agreeing, or a board
        // would show figures it is not ranked by.
        default: return a_rankings.getManOfTheSeasonList();
    }
}

int rankingFigure(const CPlayerData& a_player, RankingType a_eType) {
    const SeasonStatsModel* season = a_player.getPlayerStatsForDivision();
    if (!season) return 0;
    switch (a_eType) {
        case RankingType::MostRuns: return season->getRunsScoredInSeason();
        case RankingType::MostSixes: return season->getSixesHitInSeason();
        case RankingType::MostWickets: return season->getWicketsTakenInSeason();
        default: return season->getMatchPointsEarnedInSeason();
    }
}

const CPlayerData* seasonLeader(const MOXSeasonRankingsData& a_rankings, RankingType a_eType) {
    const PlayerList& players = rankedPlayers(a_rankings, a_eType);
    // Looking at the front is enough because the list runs best first: if the top figure is 0,
    // nobody below has more.
    if (players.empty() || rankingFigure(*players.front(), a_eType) <= 0) return nullptr;
    return players.front();
}
