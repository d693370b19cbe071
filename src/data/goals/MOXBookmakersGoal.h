#pragma once

#include "data/goals/MOXGoalModel.h"

/// A feat on the field that the bookmaker bets against.
class MOXBookmakersGoal : public MOXGoalModel {
public:
    MOXBookmakersGoal();
    static MOXBookmakersGoal* create(const engine::Dictionary* a_ptrDefinition);
};
