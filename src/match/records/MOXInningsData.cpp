/*
 * Keeps one innings ball by ball and restores it from a save only when the save fits the teams at
 * hand. Loading goes in steps: the ordinary create takes the ids from the teams, the saved ids are
 * compared with them, then read fills the fields and isPlayable judges the outcome. During play a
 * ball's result enters both the running over and the full list, and saveOversData condenses the
 * running over into a summary. Score, wickets and completed overs are separate counters, which the
 * ball lists do not update.
 */
#include "match/records/MOXInningsData.h"

#include "match/records/Team.h"

using namespace engine;

namespace {

constexpr const char* kBattingTeamKey = "battingTeamId";
constexpr const char* kBowlingTeamKey = "bowlingTeamId";
constexpr const char* kRunningOverKey = "runningOverScores";
constexpr const char* kAllOversKey = "allOversScores";
constexpr const char* kBallByBallKey = "ball_by_ball_overs_data";
constexpr const char* kFastTrackKey = "fastTrackStatus";

constexpr SavedFields::Number<OverSummary> kOverNumbers[] = {
    {"total_runs_scored_in_an_over", &OverSummary::m_iRuns},
    {"total_wickets_taken_in_an_over", &OverSummary::m_iWickets},
};

// A missing list reads as an empty one.
std::vector<int> readResults(const Array* a_ptrTexts) {
    std::vector<int> results;
    if (a_ptrTexts)
        for (const String* text : a_ptrTexts->all<String>()) results.push_back(text->asInt());
    return results;
}

Array* writeResults(const std::vector<int>& a_results) {
    Array* texts = Array::create();
    for (int result : a_results) texts->addText(std::to_string(result));
    return texts;
}

} // namespace

OverSummary OverSummary::of(const std::vector<int>& a_results) {
    OverSummary over;
    for (int result : a_results) {
        // kWicket is a marker, not a number of runs, so it must not reach the sum: 1, 4, kWicket,
        // 0, 0, 6 gives 11 runs and 1 wicket.
        if (result == kWicket)
            ++over.m_iWickets;
        else
            over.m_iRuns += result;
    }
    return over;
}

// These rows serve read and toDictionary alike; a counter without a row falls back to its default
// after loading.
std::span<const SavedFields::Number<MOXInningsData>> MOXInningsData::savedNumbers() {
    static constexpr SavedFields::Number<MOXInningsData> kNumbers[] = {
        {"currentBowlerIndex", &MOXInningsData::m_iCurrentBowlerIndex},
        {"previousBowlerIndex", &MOXInningsData::m_iPreviousBowlerIndex},
        {"batsmanIndex", &MOXInningsData::m_iOnStrikeIndex},
        {"nonStrikerIndex", &MOXInningsData::m_iNonStrikerIndex},
        {"inningsTarget", &MOXInningsData::m_iTarget},
        {"inningsScore", &MOXInningsData::m_iScore},
        {"overCompleted", &MOXInningsData::m_iOversCompleted},
        {"wicketsFallen", &MOXInningsData::m_iWicketsFallen},
        {"consecutiveSixesInOver", &MOXInningsData::m_iConsecutiveSixes},
    };
    return kNumbers;
}

MOXInningsData* MOXInningsData::create(const Team* a_ptrBatting, const Team* a_ptrBowling) {
    if (!a_ptrBatting || !a_ptrBowling) {
        engine::log("ERROR: Invalid input argument(s) passed to MOXInningsData::initialize");
        return nullptr;
    }
    auto* innings = make<MOXInningsData>();
    innings->m_strBattingTeamId = a_ptrBatting->getTeamDataModel()->getTeamId();
    innings->m_strBowlingTeamId = a_ptrBowling->getTeamDataModel()->getTeamId();
    return innings;
}

MOXInningsData* MOXInningsData::create(const Team* a_ptrBatting, const Team* a_ptrBowling,
                                       const Dictionary* a_ptrSaved) {
    if (!a_ptrBatting || !a_ptrBowling || !a_ptrSaved) {
        engine::log("ERROR: Invalid input argument passed to MOXInningsData::initialize");
        return nullptr;
    }
    MOXInningsData* innings = create(a_ptrBatting, a_ptrBowling);
    const auto names = [&](const char* a_strKey, const std::string& a_strId) {
        // The empty check keeps a save with a blank id from matching a team whose id is blank too.
        return !a_strId.empty() && a_ptrSaved->text(a_strKey) == a_strId;
    };
    if (!names(kBattingTeamKey, innings->m_strBattingTeamId) || !names(kBowlingTeamKey, innings->m_strBowlingTeamId)) {
        engine::log("ERROR: Invalid teams passed to MOXInningsData::initialize");
        return nullptr;
    }
    innings->read(*a_ptrSaved);
    return innings->isPlayable(*a_ptrBatting, *a_ptrBowling) ? innings : nullptr;
}

// Expects a freshly made innings, because the over summaries are appended to whatever m_allOvers
// holds.
void MOXInningsData::read(const Dictionary& a_saved) {
    SavedFields::readNumbers(a_saved, *this, savedNumbers());
    // A damaged target below any a chase can have reached the HUD as a number; it is no target.
    if (m_iTarget < 1) m_iTarget = kNoTarget;
    m_runningOver = readResults(a_saved.array(kRunningOverKey));
    m_ballByBall = readResults(a_saved.array(kBallByBallKey));
    if (const Array* overs = a_saved.array(kAllOversKey))
        for (const Dictionary* over : overs->all<Dictionary>())
            SavedFields::readNumbers(*over, m_allOvers.emplace_back(), kOverNumbers);
    m_bFastTrackStatus = a_saved.flag(kFastTrackKey);
}

bool MOXInningsData::isPlayable(const Team& a_batting, const Team& a_bowling) const {
    // Having no bowler is allowed, as that is a new innings' default; both batsmen must exist and
    // differ.
    const auto isBowlerOrNone = [&](int a_iIndex) {
        return a_iIndex == kInvalidPlayerIndex || a_bowling.getPlayerAt(a_iIndex);
    };
    const bool peopleExist = a_batting.getPlayerAt(m_iOnStrikeIndex) && a_batting.getPlayerAt(m_iNonStrikerIndex) &&
                             m_iOnStrikeIndex != m_iNonStrikerIndex && isBowlerOrNone(m_iCurrentBowlerIndex) &&
                             isBowlerOrNone(m_iPreviousBowlerIndex);
    // The upper bounds are inclusive: an innings can be saved all out, and a finished over keeps
    // its full set of balls until the next begins.
    const bool scoreIsPossible = m_iScore >= 0 && m_iOversCompleted >= 0 && m_iWicketsFallen >= 0 &&
                                 m_iWicketsFallen <= kWicketsPerInnings && std::ssize(m_runningOver) <= kBallsPerOver &&
                                 std::ranges::all_of(m_runningOver, isValidBallResult) &&
                                 std::ranges::all_of(m_ballByBall, isValidBallResult);
    return peopleExist && scoreIsPossible;
}

Dictionary* MOXInningsData::toDictionary() const {
    Array* overs = Array::create();
    for (const OverSummary& over : m_allOvers) {
        Dictionary* savedOver = Dictionary::create();
        SavedFields::writeNumbers(savedOver, over, kOverNumbers);
        overs->add(savedOver);
    }
    Dictionary* saved = Dictionary::create();
    saved->setText(kBattingTeamKey, m_strBattingTeamId);
    saved->setText(kBowlingTeamKey, m_strBowlingTeamId);
    SavedFields::writeNumbers(saved, *this, savedNumbers());
    saved->set(kRunningOverKey, writeResults(m_runningOver));
    saved->set(kAllOversKey, overs);
    saved->set(kBallByBallKey, writeResults(m_ballByBall));
    SavedFields::setNumber(saved, kFastTrackKey, m_bFastTrackStatus ? 1 : 0);
    return saved;
}

void MOXInningsData::updateRunningOversBallByBallScoreList(int a_iResult) {
    // Clearing waits for the next over's first ball, so that saveOversData can still read the
    // finished one.
    if (std::ssize(m_runningOver) == kBallsPerOver) m_runningOver.clear();
    m_runningOver.push_back(a_iResult);
    m_ballByBall.push_back(a_iResult);
}

void MOXInningsData::saveOversData() {
    // Rounds up: 0 balls give 0, 6 give 1 and 7 give 2, with six balls to an over. A second call
    // in the same over finds its summary stored and adds nothing. One call adds at most one
    // summary, from the running over alone, so call it before the next over's first ball clears
    // the results.
    const auto oversBegun = (std::ssize(m_ballByBall) + kBallsPerOver - 1) / kBallsPerOver;
    if (std::ssize(m_allOvers) < oversBegun) m_allOvers.push_back(OverSummary::of(m_runningOver));
}
