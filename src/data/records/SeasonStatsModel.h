/*
 * Holds one player's running totals for a season and converts them to and from a dictionary. A
 * season starts either empty or from saved data through one of the two create functions, and both
 * can return null. After that the increment and update functions add the figures of an innings or
 * a match, while the plain setters replace a value without checking it. Nothing ties the figures
 * together, so a caller has to update each of them, for example runs, balls and innings after one
 * knock; only the centuries follow from another call.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

// Declarations are enough here, since the private functions take the reader and writer by
// reference. This keeps RecordFields.h out of every file that includes this one.
class FieldReader;
class FieldWriter;

/// One player's figures for one season in one division.
class SeasonStatsModel : public engine::Object {
public:
    // An innings of exactly this many runs already counts as a century.
    static constexpr int kCentury = 100;

    /// An empty season; null without a division id.
    static SeasonStatsModel* create(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                    const std::string& a_strTeamName);
    /// A saved season; null when a name or any figure is missing.
    static SeasonStatsModel* create(const engine::Dictionary* a_ptrInfo);
    // Builds a new dictionary on each call, in the form that the second create() reads.
    engine::Dictionary* toDictionary() const;

    const std::string& getDivisionId() const { return m_strDivisionId; }
    const std::string& getDivisionLogo() const { return m_strDivisionLogo; }
    const std::string& getTeamName() const { return m_strTeamName; }

    int getHighestScoreInSeason() const { return m_iHighestScore; }
    int getFoursHitInSeason() const { return m_iFoursHit; }
    int getSixesHitInSeason() const { return m_iSixesHit; }
    int getRunsScoredInSeason() const { return m_iRunsScored; }
    int getBallsFacedInSeason() const { return m_iBallsFaced; }
    int getWicketsLostInSeason() const { return m_iWicketsLost; }
    int getBattingInningsPlayedInSeason() const { return m_iBattingInnings; }
    int getCenturiesScored() const { return m_iCenturies; }
    // Replaces the score even with a lower one; the comparison with getHighestScoreInSeason() is
    // up to the caller.
    void setHighestScoreInSeason(int a_iRuns) { m_iHighestScore = a_iRuns; }
    void incrementFoursHitInSeason(int a_iFours) { m_iFoursHit += a_iFours; }
    void incrementSixesHitInSeason(int a_iSixes) { m_iSixesHit += a_iSixes; }
    /// Takes the runs of one whole innings, so that it can count centuries.
    void incrementRunsScoredInSeason(int a_iRuns);
    // The plain adders do not guard against overflow. A loaded count is at most 100000000, which
    // leaves an int ample room for further innings.
    void incrementBallsFacedInSeason(int a_iBalls) { m_iBallsFaced += a_iBalls; }
    void incrementWicketsLostInSeason() { ++m_iWicketsLost; }
    void incrementBattingInningsPlayedInSeason() { ++m_iBattingInnings; }

    int getBallsBowledInSeason() const { return m_iBallsBowled; }
    int getWicketsTakenInSeason() const { return m_iWicketsTaken; }
    int getRunsConcededInSeason() const { return m_iRunsConceded; }
    int getBowlingInningsPlayedInSeason() const { return m_iBowlingInnings; }
    int getBestBowlingWickets() const { return m_bestBowling.wickets; }
    // Has a meaning only together with getBestBowlingWickets(): 0 for 0 is also the state before
    // any bowling.
    int getBestBowlingRunsConceded() const { return m_bestBowling.runs; }
    void incrementBallsBowledInSeason(int a_iBalls) { m_iBallsBowled += a_iBalls; }
    void incrementWicketsTakenInSeason(int a_iWickets) { m_iWicketsTaken += a_iWickets; }
    void incrementRunsConcededInSeason(int a_iRuns) { m_iRunsConceded += a_iRuns; }
    void incrementBowlingInningsPlayedInSeason() { ++m_iBowlingInnings; }
    // Takes the figures of one innings, not season totals, and can be called after each; worse
    // figures are ignored.
    void updateBestBowlingStats(int a_iWickets, int a_iRuns) { m_bestBowling.keepBetter(a_iWickets, a_iRuns); }

    int getMatchesPlayedInSeason() const { return m_iMatchesPlayed; }
    int getMatchPointsEarnedInSeason() const { return m_iMatchPoints; }
    int getManOfMatchAwardsWonInSeason() const { return m_iManOfMatchAwards; }
    void incrementMatchesPlayedInSeason() { ++m_iMatchesPlayed; }
    // Accepts negative points. The total is held between -100000000 and 100000000.
    void incrementMatchPointsEarnedInSeason(int a_iPoints);
    void incrementManOfMatchAwardsWonInSeason() { ++m_iManOfMatchAwards; }

    /// Places on the season's leaderboards: 1 to 10, or 0 for none.
    int getPlayerOfSeasonRank() const { return m_iPlayerOfSeasonRank; }
    int getMostRunsRank() const { return m_iMostRunsRank; }
    int getMostSixesRank() const { return m_iMostSixesRank; }
    int getMostWicketsRank() const { return m_iMostWicketsRank; }
    // The four rank setters store any number. The limit of 10 is applied when a saved season is
    // read, so a larger rank would come back changed.
    void setPlayerOfSeasonRank(int a_iRank) { m_iPlayerOfSeasonRank = a_iRank; }
    void setMostRunsRank(int a_iRank) { m_iMostRunsRank = a_iRank; }
    void setMostSixesRank(int a_iRank) { m_iMostSixesRank = a_iRank; }
    void setMostWicketsRank(int a_iRank) { m_iMostWicketsRank = a_iRank; }

    /// "winner", "runner_up", "semi_final" or empty.
    const std::string& getSeasonResult() const { return m_strSeasonResult; }
    // Stored and saved as given; no check is made against the known words.
    void setSeasonResult(const std::string& a_strResult) { m_strSeasonResult = a_strResult; }
    /// The team's place in the final table, 0 being the top.
    int getTeamRankingInDivision() const { return m_iTeamRanking; }
    // Counts from 0, unlike the leaderboard ranks, where 0 means no place.
    void setTeamRankingInDivision(int a_iPosition) { m_iTeamRanking = a_iPosition; }

    /// The best of a series of bowling figures: most wickets, then fewest runs.
    struct BestBowling {
        int wickets = 0;
        int runs = 0;
        // Replaces both numbers or neither, so they always describe the same innings.
        void keepBetter(int a_iWickets, int a_iRuns);
    };

private:
    // The functions with auto parameters are templates whose bodies are in the .cpp file, so they
    // can be called only from there. Being private, they are not needed elsewhere.
    static void bindFields(auto& a_self, auto& a_fields);
    // Two overloads instead of one template, because reading fills the object from nested
    // dictionaries while writing has to build them first.
    static void bindGroups(SeasonStatsModel& a_self, FieldReader& a_fields);
    static void bindGroups(const SeasonStatsModel& a_self, FieldWriter& a_fields);
    static void bindBattingStats(auto& a_self, auto& a_batting);
    static void bindBowlingStats(auto& a_self, auto& a_bowling);
    static void bindManOfTheMatchStats(auto& a_self, auto& a_matches);
    void parseBattingStats(FieldReader& a_fields);
    void parseBowlingStats(FieldReader& a_fields);
    void parseManOfTheMatchStats(FieldReader& a_fields);
    engine::Dictionary* createBattingStatsDictionary() const;
    engine::Dictionary* createBowlingStatsDictionary() const;
    engine::Dictionary* createManOfTheMatchStatsDictionary() const;

    // The division id and the team name must be present and not empty for a saved season to load;
    // the logo may be missing.
    std::string m_strDivisionId;
    std::string m_strDivisionLogo;
    std::string m_strTeamName;
    std::string m_strSeasonResult;
    int m_iHighestScore = 0;
    int m_iFoursHit = 0;
    int m_iSixesHit = 0;
    int m_iRunsScored = 0;
    int m_iBallsFaced = 0;
    int m_iWicketsLost = 0;
    int m_iBattingInnings = 0;
    // Raised only by incrementRunsScoredInSeason(), or read from a saved season; there is no
    // setter.
    int m_iCenturies = 0;
    int m_iBallsBowled = 0;
    int m_iWicketsTaken = 0;
    int m_iRunsConceded = 0;
    int m_iBowlingInnings = 0;
    BestBowling m_bestBowling;
    int m_iMatchesPlayed = 0;
    // The only figure here that is saved with its sign.
    int m_iMatchPoints = 0;
    int m_iManOfMatchAwards = 0;
    // From here on the fields are optional in a saved season: when a key is missing, the initial 0
    // remains.
    int m_iPlayerOfSeasonRank = 0;
    int m_iMostRunsRank = 0;
    int m_iMostSixesRank = 0;
    int m_iMostWicketsRank = 0;
    int m_iTeamRanking = 0;
};
