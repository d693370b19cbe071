#pragma once

/// The roles of the club's staff.
enum class StaffMemberTag { Assistant, Agent, BattingCoach, BowlingCoach, FieldingCoach, Invalid };
