#pragma once

#include <limits>

/// How far a new player has come through the guided first run. Later steps compare greater.
enum class FirstRunState {
    Started = 1,
    IntroShown = 2,
    AppearanceDone = 3,
    TeamSelected = 4,
    FirstMatchPlayed = 5,
    SecondMatchPlayed = 6,
    ThirdMatchPlayed = 7,
    FirstFinalPlayed = 8,
    FirstDivisionEnded = 9,
    SecondDivisionStarted = 10,
    Ended = std::numeric_limits<int>::max(),
};
