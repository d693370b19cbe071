#pragma once

#include <string>

/// What a star player is signed for, as the label on his card says.
enum class PlayerType { Batter, Bowler, AllRounder, Any };

/// An unknown label gives `Any`.
PlayerType stringToPlayerType(const std::string& a_strLabel);
