/*
 * Makes goals that listen for the bookmaker event and leave all tracking to the base class's id
 * match.
 */
#include "data/goals/MOXBookmakersGoal.h"

#include "framework/EventNames.h"

MOXBookmakersGoal::MOXBookmakersGoal() : MOXGoalModel(GoalType::Bookmaker, EventName::kBookmakerGoal) {}

MOXBookmakersGoal* MOXBookmakersGoal::create(const engine::Dictionary* a_ptrDefinition) {
    return engine::makeInitialised<MOXBookmakersGoal>(a_ptrDefinition);
}
