/*
 * Reaches the player's data through the shell, asking hasInstance first because getInstance might
 * create the shell; null passes down the chain.
 */
#include "services/LoadedGame.h"

#include "data/controllers/MOXUserDataController.h"
#include "shell/KZShellController.h"

MOXUserDataController* loadedUserDataController() {
    return KZShellController::hasInstance() ? KZShellController::getInstance()->getUserDataControllerObject() : nullptr;
}

MOXUserData* loadedUserData() {
    const MOXUserDataController* controller = loadedUserDataController();
    return controller ? controller->getUserDataModel() : nullptr;
}
