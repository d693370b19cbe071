#pragma once

#include "match/MOXMatchController.h"
#include "match/TManager.h"

/// Short names for the two that run the match in progress, for source files that consult them at every step.
namespace CurrentMatch {

inline MOXMatchController& controller() {
    return *MOXMatchController::getInstance();
}

inline TManager& people() {
    return *TManager::getInstance();
}

} // namespace CurrentMatch
