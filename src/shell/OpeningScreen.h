/*
 * Declares the facts by which a launch is judged and the function that turns them into a screen.
 */
#pragma once

#include "data/controllers/FirstRunState.h"
#include "data/records/DivisionState.h"
#include "framework/ScreenName.h"
#include "shell/SavedMatch.h"

class KZShellController;

/// What decides where the game opens.
struct LaunchFacts {
    static LaunchFacts of(const KZShellController& a_shell);

    // The defaults stand for a launch with nothing pending: no saved match, gift or rewards.
    FirstRunState firstRun = FirstRunState::Ended;
    DivisionState division = DivisionState::Pool;
    SavedMatch savedMatch = SavedMatch::None;
    bool welcomeBackBonusDue = false;
    bool rewardsUncollected = false;
    bool recruiting = false;
};

e_ScreenName chooseOpeningScreen(const LaunchFacts& a_facts);
