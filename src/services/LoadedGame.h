#pragma once

class MOXUserData;
class MOXUserDataController;

// Answers from outside can arrive at any time, so the services look before they touch the player's data. Each of these
// is null until the game has loaded, and never causes it to load.

MOXUserDataController* loadedUserDataController();
MOXUserData* loadedUserData();
