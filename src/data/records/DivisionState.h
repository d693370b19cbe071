#pragma once

/// The stage that a season has reached. `Finals` covers the final and the relegation match.
enum class DivisionState { SeasonOver = 0, Pool = 2, SemiFinals = 3, Finals = 4, NoDivision = 5 };
