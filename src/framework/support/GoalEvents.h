#pragma once

#include <string>

#include "engine/Engine.h"
#include "framework/EventNames.h"

/// Reports progress towards a goal, under `EventName::kOwnerGoal` or `EventName::kBookmakerGoal`.
inline void dispatchGoalEvents(const std::string& a_strGoalId, const std::string& a_strEventName) {
    engine::events().dispatch(a_strEventName, engine::String::create(a_strGoalId));
}
