#pragma once

#include <string>

class MOXUserData;

/// The user's record; null before the game has been loaded.
MOXUserData* findUserRecord();

/// "wicket", "dotball" or the runs.
std::string describeBallResult(int a_iResult);
