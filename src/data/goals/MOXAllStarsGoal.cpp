/*
 * Runs a race in which the captain and a chosen star player add up match figures until one reaches
 * the target. A MatchLine is packed into a dictionary and dispatched, and a goal in progress adds
 * it to one of two scores, then checks for the end. The scores and the star's id travel in a group
 * of their own inside the progress entry that the base class builds.
 */
#include "data/goals/MOXAllStarsGoal.h"

#include "data/records/RecordFields.h"
#include "framework/EventNames.h"

using namespace engine;

namespace {

constexpr const char* kProgressKey = "allstar_progress";

// The event's figures are keyed by the challenge types.
constexpr const char* kWinsKey = "wins";
constexpr const char* kUserCaptainKey = "userCaptain";
constexpr const char* kPlayerIdKey = "playerId";

} // namespace

void dispatchAllStarGoalEvents(const MatchLine& a_line) {
    FieldWriter fields;
    fields.field("runs", a_line.runs)
        .field("wickets", a_line.wickets)
        .field("sixes", a_line.sixes)
        .field(kWinsKey, a_line.won);
    // The receiver uses these two to decide whose score the figures belong to.
    fields.field(kUserCaptainKey, a_line.isUserCaptain).field(kPlayerIdKey, a_line.playerId);
    events().dispatch(EventName::kAllStarsGoal, fields.dictionary());
}

void MOXAllStarsGoal::bindProgress(auto& a_self, auto& a_fields) {
    a_fields.group(kProgressKey, [&](auto& a_progress) {
        a_progress.field("opponent_score", a_self.m_iOpponentScore);
        a_progress.field("user_score", a_self.m_iUserScore);
        a_progress.field("selected_player_id", a_self.m_strSelectedPlayerId);
    });
}

MOXAllStarsGoal::MOXAllStarsGoal() : MOXGoalModel(GoalType::AllStar, EventName::kAllStarsGoal) {}

MOXAllStarsGoal* MOXAllStarsGoal::create(const Dictionary* a_ptrDefinition) {
    return makeInitialised<MOXAllStarsGoal>(a_ptrDefinition);
}

// The race's own fields are read first because the base call starts listening and saves an entry.
// The result depends on the base class's fields alone.
bool MOXAllStarsGoal::init(const Dictionary* a_ptrDefinition) {
    const FieldReader fields(a_ptrDefinition);
    fields.field("playerType", m_strPlayerType);
    fields.field("challengeType", m_strChallengeType);
    fields.field("target", m_iTarget);
    return MOXGoalModel::init(a_ptrDefinition);
}

void MOXAllStarsGoal::saveDataInProgressDictionary() {
    // The base call replaces the whole entry, so the race's group must be added after it or it
    // would be lost.
    MOXGoalModel::saveDataInProgressDictionary();
    FieldWriter fields(m_ptrProgressData);
    bindProgress(*this, fields);
}

void MOXAllStarsGoal::initializeGoalFromActiveData(const Dictionary* a_ptrEntry) {
    FieldReader fields(a_ptrEntry);
    // Read before the base call, which ends in the overridden save and would otherwise build the
    // entry from the old scores.
    bindProgress(*this, fields);
    MOXGoalModel::initializeGoalFromActiveData(a_ptrEntry);
}

void MOXAllStarsGoal::resetDataInProgressDictionary() {
    // The state and the selected star are kept; only the scores start again.
    m_iUserScore = m_iOpponentScore = 0;
    saveDataInProgressDictionary();
}

void MOXAllStarsGoal::trackGoalProgress(Object* a_ptrEventData) {
    const FieldReader line(cast<Dictionary>(a_ptrEventData));
    const bool isCaptain = line.flag(kUserCaptainKey);
    if (isCaptain || line.text(kPlayerIdKey) == m_strSelectedPlayerId) {
        setIsSelectedPlayerIsInDivision(!isCaptain);
        // The challenge type doubles as the key of the figure to add. Wins are dispatched as a
        // bool, so they are read as a flag and add 1 or 0.
        addDataToGoalTarget(isCaptain, m_strChallengeType == kWinsKey ? line.flag(kWinsKey)
                                                                      : line.count(m_strChallengeType.c_str(), 0));
    }
    // The first line to reach the target decides the race. With a target of 100, the captain on 90
    // and the star on 95, a 20 for each is won by whichever line arrives first, since a completed
    // goal hears no more.
    if (std::max(m_iUserScore, m_iOpponentScore) >= m_iTarget) complete(m_iUserScore >= m_iTarget);
    announceProgress();
}

void MOXAllStarsGoal::addDataToGoalTarget(bool a_bForUser, int a_iValue) {
    (a_bForUser ? m_iUserScore : m_iOpponentScore) += a_iValue;
}

float MOXAllStarsGoal::percentageOfTarget(int a_iScore) const {
    // Testing for the target first caps the result at 100 and keeps a target of 0 from being
    // divided by when the score is 0.
    return a_iScore >= m_iTarget ? 100.0f : static_cast<float>(a_iScore) / static_cast<float>(m_iTarget) * 100.0f;
}
