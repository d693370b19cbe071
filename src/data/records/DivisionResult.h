#pragma once

/// Where a finished season sends the user's team on the ladder.
enum class DivisionResult { LeagueWon = 0, Promoted = 1, Relegated = 2, NotChanged = 3 };

/// How the user's team did in the knock-outs. `Relegation` is the relegation match won, `Relegated` is it lost.
enum class SeasonResult { Champions = 0, RunnersUp = 1, SemiFinals = 2, Relegation = 3, Relegated = 4, Invalid = 5 };
