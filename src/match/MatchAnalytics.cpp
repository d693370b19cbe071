/*
 * Finds the user's record through the shell and words a ball's result for analytics events.
 */
#include "match/MatchAnalytics.h"

#include "data/controllers/MOXUserDataController.h"
#include "match/MatchTypes.h"
#include "shell/KZShellController.h"

MOXUserData* findUserRecord() {
    if (!KZShellController::hasInstance()) return nullptr;
    const MOXUserDataController* users = KZShellController::getInstance()->getUserDataControllerObject();
    return users ? users->getUserDataModel() : nullptr;
}

std::string describeBallResult(int a_iResult) {
    // Tested first, or a wicket would be written as -1.
    if (a_iResult == kWicket) return "wicket";
    return a_iResult == 0 ? "dotball" : std::to_string(a_iResult);
}
