#include "data/goals/MOXOwnersGoal.h"

#include "framework/EventNames.h"

MOXOwnersGoal::MOXOwnersGoal() : MOXGoalModel(EventName::kOwnerGoal) {}

MOXOwnersGoal* MOXOwnersGoal::create(const engine::Dictionary* a_ptrDefinition) {
    return engine::makeInitialised<MOXOwnersGoal>(a_ptrDefinition);
}
