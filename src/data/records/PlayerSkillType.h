/*
 * Names the three skills of a player by fixed numbers, 0 to 2.
 */
#pragma once

enum class PlayerSkillType { Batting = 0, Bowling = 1, Fielding = 2 };
