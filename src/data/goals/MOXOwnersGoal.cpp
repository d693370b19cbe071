/*
 * Ties this kind of goal to its giver and event; MOXGoalModel does the rest.
 */
#include "data/goals/MOXOwnersGoal.h"

#include "framework/EventNames.h"

MOXOwnersGoal::MOXOwnersGoal() : MOXGoalModel(GoalType::Owner, EventName::kOwnerGoal) {}

MOXOwnersGoal* MOXOwnersGoal::create(const engine::Dictionary* a_ptrDefinition) {
    return engine::makeInitialised<MOXOwnersGoal>(a_ptrDefinition);
}
