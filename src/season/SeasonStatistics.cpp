/*
 * Adds the figures of one finished match to the season totals of a team's players, taking batting,
 * bowling and the match itself in turn. The totals grow with each call, so a match must be passed
 * in once only. After a false result the players before the failing one have already been updated.
 */
#include "season/SeasonStatistics.h"

#include "data/records/SeasonStatsModel.h"
#include "match/records/Team.h"

namespace {

void updateBattingStats(SeasonStatsModel& a_season, const BatsmanStats& a_innings) {
    // Someone who never came in has no innings; one who stayed not out has an innings but no lost
    // wicket.
    if (!a_innings.hasComeInToBat()) return;
    a_season.incrementBattingInningsPlayedInSeason();
    if (a_innings.getCurrentBatsmanState() == BatsmanState::Out) a_season.incrementWicketsLostInSeason();
    a_season.incrementFoursHitInSeason(a_innings.getFoursHit());
    a_season.incrementSixesHitInSeason(a_innings.getSixesHit());
    a_season.incrementBallsFacedInSeason(a_innings.getBallsFaced());
    a_season.incrementRunsScoredInSeason(a_innings.getRunsScored());
    // A maximum, not a sum: 45 after a best of 60 leaves 60.
    a_season.setHighestScoreInSeason(std::max(a_season.getHighestScoreInSeason(), a_innings.getRunsScored()));
}

void updateBowlingStats(SeasonStatsModel& a_season, const BowlerStats& a_spell) {
    // Without a ball bowled there are no figures to compare with his best.
    if (a_spell.getTotalBallsBowled() == 0) return;
    a_season.incrementBowlingInningsPlayedInSeason();
    a_season.incrementBallsBowledInSeason(a_spell.getTotalBallsBowled());
    a_season.incrementRunsConcededInSeason(a_spell.getRunsConceded());
    a_season.incrementWicketsTakenInSeason(a_spell.getWicketsTaken());
    a_season.updateBestBowlingStats(a_spell.getWicketsTaken(), a_spell.getRunsConceded());
}

bool updatePlayerStats(const Player& a_player, bool a_bManOfTheMatch) {
    SeasonStatsModel* season = a_player.getPlayerDataModel()->getPlayerStatsForDivision();
    // Checked before anything is written, so a player is never updated by half.
    if (!season) return false;
    updateBattingStats(*season, *a_player.getBatsmanStats());
    updateBowlingStats(*season, *a_player.getBowlerStats());
    season->incrementMatchesPlayedInSeason();
    season->incrementMatchPointsEarnedInSeason(a_player.getMatchPoints());
    if (a_bManOfTheMatch) season->incrementManOfMatchAwardsWonInSeason();
    return true;
}

} // namespace

bool updatePlayerStatsOfTeam(const Team& a_team, const Player* a_ptrManOfTheMatch) {
    for (const Player* player : a_team.getPlayersList()) {
        // Compared by address, so the man of the match must be the very object in the team's list;
        // null gives nobody the award.
        if (updatePlayerStats(*player, player == a_ptrManOfTheMatch)) continue;
        engine::log(
            "ERROR: MOXDivisionController::updatePlayerStatsOfTeam failed to update the player stats of a player.");
        return false;
    }
    return true;
}
