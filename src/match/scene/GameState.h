#pragma once

/// What the match scene is doing, or waiting for.
enum class GameState {
    OverChange = 0,
    InningsStart = 1,
    BowlingBanner = 2,
    /// For a menu.
    Waiting = 3,
    ReadyToBowl = 4,
    RunUp = 5,
    /// From the bowler's hand until the result has been shown.
    BallInFlight = 6,
    /// After a wicket, or the innings' last ball.
    ShowScorecard = 9,
    InningsReset = 10,
    MatchComplete = 11,
    MatchEndShown = 12,
    /// The computer's next batsman is on his way in.
    BatsmanWalking = 13,
};
