/*
 * Turns a label into a player type by exact comparison, so "Batter" with a capital gives Any.
 */
#include "season/PlayerType.h"

PlayerType stringToPlayerType(const std::string& a_strLabel) {
    if (a_strLabel == "batter") return PlayerType::Batter;
    if (a_strLabel == "bowler") return PlayerType::Bowler;
    if (a_strLabel == "allrounder") return PlayerType::AllRounder;
    return PlayerType::Any;
}
