/*
 * Builds three typed goal lists from one table dictionary, and moves their progress to and from a
 * second one. Both dictionaries use the same list key for a giver, so changing a key affects the
 * table and existing progress files alike. Restoring progress updates goals that are already built
 * and creates none, so init has to come first.
 */
#include "data/goals/MOXGoalsData.h"

#include "data/records/RecordLists.h"

using namespace engine;

namespace {

/// A giver's list in both the table and the progress file.
const char* keyOf(GoalType a_eType) {
    // Indexed by the enumerator's value, so the order here must match GoalType and a new giver
    // needs an entry.
    static constexpr std::array kKeys{"owner", "bookmaker", "allstar"};
    return kKeys[static_cast<std::size_t>(a_eType)];
}

/// One goal of the given kind per definition of its giver's list, leaving out those that cannot be read.
template <class Goal>
auto populateGoalsList(const FieldReader& a_table, GoalType a_eType) {
    return readRecordsSkippingFailures<Goal>(a_table.array(keyOf(a_eType)));
}

} // namespace

MOXGoalsData* MOXGoalsData::create(const Dictionary* a_ptrTable) {
    auto* goals = makeInitialised<MOXGoalsData>(a_ptrTable);
    if (!goals) engine::log("MOXGoalsData FAILED in create");
    return goals;
}

bool MOXGoalsData::init(const Dictionary* a_ptrTable) {
    const FieldReader fields(a_ptrTable);
    m_iVersion = fields.count(kVersionKey, 0);
    m_ownerGoals = populateGoalsList<MOXOwnersGoal>(fields, GoalType::Owner);
    m_bookmakerGoals = populateGoalsList<MOXBookmakersGoal>(fields, GoalType::Bookmaker);
    m_allStarGoals = populateGoalsList<MOXAllStarsGoal>(fields, GoalType::AllStar);
    // A null table still passes through the reads above, but counts as a failure.
    return a_ptrTable != nullptr;
}

// The vector is new, but its pointers lead to the stored goals, so a state set through them
// changes the table's own goal.
std::vector<MOXGoalModel*> MOXGoalsData::getGoals(GoalType a_eType) const {
    switch (a_eType) {
        case GoalType::Owner: return {m_ownerGoals.begin(), m_ownerGoals.end()};
        case GoalType::Bookmaker: return {m_bookmakerGoals.begin(), m_bookmakerGoals.end()};
        case GoalType::AllStar: return {m_allStarGoals.begin(), m_allStarGoals.end()};
    }
    // Reached only by a value that matches none of the three cases.
    return {};
}

Dictionary* MOXGoalsData::getProgressData() const {
    FieldWriter fields;
    for (const GoalType type : kGoalTypes) {
        auto* entries = Array::create();
        for (MOXGoalModel* goal : getGoals(type)) entries->add(goal->getProgressData());
        fields.field(keyOf(type), entries);
    }
    return fields.field(kVersionKey, m_iVersion).dictionary();
}

bool MOXGoalsData::restoreProgress(const Dictionary* a_ptrProgress) {
    const FieldReader progress(a_ptrProgress);
    bool whole = true;
    for (const GoalType type : kGoalTypes) {
        const Array* entries = progress.array(keyOf(type));
        // One missing list makes the result false for good, yet the loop goes on and restores the
        // lists that are present.
        whole = whole && entries;
        const auto goals = getGoals(type);
        for (const Dictionary* entry : dictionariesIn(entries)) {
            // Matched by ID and not by position, so the table can be reordered without mixing up
            // progress. If two goals share an ID, the first one gets the entry.
            const auto goal =
                std::ranges::find(goals, FieldReader(entry).text(MOXGoalModel::kIdKey), &MOXGoalModel::getGoalID);
            if (goal != goals.end()) (*goal)->initializeGoalFromActiveData(entry);
        }
    }
    return whole;
}
