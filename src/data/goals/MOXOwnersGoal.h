#pragma once

#include "data/goals/MOXGoalModel.h"

/// A job around the club that the team's owner asks for.
class MOXOwnersGoal : public MOXGoalModel {
public:
    MOXOwnersGoal();
    static MOXOwnersGoal* create(const engine::Dictionary* a_ptrDefinition);
};
