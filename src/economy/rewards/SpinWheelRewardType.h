#pragma once

/// What the level-up wheel pays. The skills have the values of `PlayerSkillType`.
enum class SpinWheelRewardType { BattingSkill, BowlingSkill, FieldingSkill, Mystery };
