/*
 * Keeps, loads and saves one season's figures. The bind functions name each key once and run with
 * either a FieldReader, which fills the object, or a FieldWriter, which copies from it. Batting,
 * bowling and match figures sit in three nested dictionaries, and bindGroups picks the parse or
 * the create functions by the type it is given. A required key missing from any group makes the
 * outer reader incomplete, and create() then returns null. The increment functions run between
 * loading and saving, and two of them do more than add.
 */
#include "data/records/SeasonStatsModel.h"

#include <algorithm>
#include <cstdint>

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

// Shared by the parse functions and bindGroups for writing; a key that differed between them would
// make saved seasons unreadable.
constexpr const char* kBattingKey = "batting_stats";
constexpr const char* kBowlingKey = "bowling_stats";
constexpr const char* kManOfTheMatchKey = "man_of_the_match_stats";
/// A place on one of the season's leaderboards, or 0 for none.
constexpr FieldRange kPlaces{0, 10};

} // namespace

// a_self is const when writing and mutable when reading, which is why its type is left open. A
// figure added here as required makes every season saved without it fail to load.
void SeasonStatsModel::bindBattingStats(auto& a_self, auto& a_batting) {
    a_batting.required("highest_score", a_self.m_iHighestScore);
    a_batting.required("fours_hit", a_self.m_iFoursHit);
    a_batting.required("sixes_hit", a_self.m_iSixesHit);
    a_batting.required("runs_scored", a_self.m_iRunsScored);
    a_batting.required("balls_faced", a_self.m_iBallsFaced);
    a_batting.required("wickets_lost", a_self.m_iWicketsLost);
    // The bowling group uses the same key for its own innings; the two do not clash because each
    // group is a dictionary of its own.
    a_batting.required("innings_played", a_self.m_iBattingInnings);
    a_batting.required("centuries_scored", a_self.m_iCenturies);
}

void SeasonStatsModel::bindBowlingStats(auto& a_self, auto& a_bowling) {
    a_bowling.required("balls_bowled", a_self.m_iBallsBowled);
    a_bowling.required("wickets_taken", a_self.m_iWicketsTaken);
    a_bowling.required("runs_conceded", a_self.m_iRunsConceded);
    a_bowling.required("innings_played", a_self.m_iBowlingInnings);
    // Wickets and runs are stored as two keys but belong to the same innings, so they have to
    // change together.
    a_bowling.required("best_bowling_wickets", a_self.m_bestBowling.wickets);
    a_bowling.required("best_bowling_runs", a_self.m_bestBowling.runs);
}

void SeasonStatsModel::bindManOfTheMatchStats(auto& a_self, auto& a_matches) {
    a_matches.required("matches_played", a_self.m_iMatchesPlayed);
    // Points can fall below zero. A plain required() would read a negative total as 0.
    a_matches.requiredSigned("points_earned", a_self.m_iMatchPoints);
    a_matches.required("awards_won", a_self.m_iManOfMatchAwards);
}

void SeasonStatsModel::parseBattingStats(FieldReader& a_fields) {
    // group() hands the lambda a reader for the nested dictionary. If that dictionary is missing,
    // every figure in it counts as missing and the season is incomplete.
    a_fields.group(kBattingKey, [this](FieldReader& a_batting) { bindBattingStats(*this, a_batting); });
}

void SeasonStatsModel::parseBowlingStats(FieldReader& a_fields) {
    a_fields.group(kBowlingKey, [this](FieldReader& a_bowling) { bindBowlingStats(*this, a_bowling); });
}

void SeasonStatsModel::parseManOfTheMatchStats(FieldReader& a_fields) {
    a_fields.group(kManOfTheMatchKey, [this](FieldReader& a_matches) { bindManOfTheMatchStats(*this, a_matches); });
}

Dictionary* SeasonStatsModel::createBattingStatsDictionary() const {
    FieldWriter batting;
    bindBattingStats(*this, batting);
    return batting.dictionary();
}

Dictionary* SeasonStatsModel::createBowlingStatsDictionary() const {
    FieldWriter bowling;
    bindBowlingStats(*this, bowling);
    return bowling.dictionary();
}

Dictionary* SeasonStatsModel::createManOfTheMatchStatsDictionary() const {
    FieldWriter matches;
    bindManOfTheMatchStats(*this, matches);
    return matches.dictionary();
}

// The three groups of figures, read or written in their place among the other keys.
void SeasonStatsModel::bindGroups(SeasonStatsModel& a_self, FieldReader& a_fields) {
    // Same order as the writing overload below, so that the reader's search finds each group at
    // once.
    a_self.parseBattingStats(a_fields);
    a_self.parseBowlingStats(a_fields);
    a_self.parseManOfTheMatchStats(a_fields);
}

void SeasonStatsModel::bindGroups(const SeasonStatsModel& a_self, FieldWriter& a_fields) {
    // The dictionary pointer selects the container overload of field(), which nests it under the
    // key.
    a_fields.field(kBattingKey, a_self.createBattingStatsDictionary());
    a_fields.field(kBowlingKey, a_self.createBowlingStatsDictionary());
    a_fields.field(kManOfTheMatchKey, a_self.createManOfTheMatchStatsDictionary());
}

// The order of these calls is the order of the keys in a new dictionary. Reading does not depend
// on it, but is quickest when both agree.
void SeasonStatsModel::bindFields(auto& a_self, auto& a_fields) {
    a_fields.required("division_id", a_self.m_strDivisionId);
    a_fields.field("division_logo", a_self.m_strDivisionLogo);
    a_fields.required("team_name", a_self.m_strTeamName);
    bindGroups(a_self, a_fields);
    // The range acts on reading only: a stored 37 becomes 10, and a missing place stays at 0. The
    // writer ignores it and stores the value as it is.
    a_fields.field("player_of_season_award", a_self.m_iPlayerOfSeasonRank, kPlaces);
    a_fields.field("most_runs_award", a_self.m_iMostRunsRank, kPlaces);
    a_fields.field("most_sixes_award", a_self.m_iMostSixesRank, kPlaces);
    a_fields.field("most_wickets_award", a_self.m_iMostWicketsRank, kPlaces);
    a_fields.field("season_result", a_self.m_strSeasonResult);
    a_fields.field("team_ranking", a_self.m_iTeamRanking);
}

SeasonStatsModel* SeasonStatsModel::create(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                           const std::string& a_strTeamName) {
    // Reading a season back requires a division id, so one without it is refused from the start.
    if (a_strDivisionId.empty()) {
        engine::log("FATAL ERROR: SeasonStatsModel::create(string a_strCurrentDivisionId) failed!");
        return nullptr;
    }
    auto* season = make<SeasonStatsModel>();
    season->m_strDivisionId = a_strDivisionId;
    season->m_strDivisionLogo = a_strDivisionLogo;
    season->m_strTeamName = a_strTeamName;
    return season;
}

SeasonStatsModel* SeasonStatsModel::create(const Dictionary* a_ptrInfo) {
    auto* season = make<SeasonStatsModel>();
    FieldReader reader(a_ptrInfo);
    bindFields(*season, reader);
    // Checked only after all fields are bound. A null a_ptrInfo reads as an empty dictionary and
    // so ends in the failure below.
    if (reader.isComplete()) return season;
    engine::log("ERROR: SeasonStatsModel::initialize failed.\na_ptrSeasonStatsInfo has an unknown format.");
    return nullptr;
}

Dictionary* SeasonStatsModel::toDictionary() const {
    FieldWriter writer;
    bindFields(*this, writer);
    return writer.dictionary();
}

void SeasonStatsModel::incrementRunsScoredInSeason(int a_iRuns) {
    m_iRunsScored += a_iRuns;
    // Tests the runs of this call, not the total: 60 and then 50 count no century, while a single
    // 100 counts one.
    if (a_iRuns >= kCentury) ++m_iCenturies;
}

void SeasonStatsModel::incrementMatchPointsEarnedInSeason(int a_iPoints) {
    // Added in 64 bits so that the sum cannot overflow before it is clamped: 99999990 + 20 ends at
    // 100000000.
    const std::int64_t sum = std::int64_t{m_iMatchPoints} + a_iPoints;
    m_iMatchPoints = static_cast<int>(std::clamp<std::int64_t>(sum, -FieldReader::kMaxCount, FieldReader::kMaxCount));
}

void SeasonStatsModel::BestBowling::keepBetter(int a_iWickets, int a_iRuns) {
    // With 3 for 25 held, 3 for 20 replaces it and 2 for 5 does not. From the initial 0 for 0, a
    // spell of 0 for 30 changes nothing, but 1 for 50 is taken.
    if (a_iWickets > wickets || (a_iWickets == wickets && a_iRuns < runs)) *this = {a_iWickets, a_iRuns};
}
