#pragma once

#include "engine/Engine.h"

class CTeamData;

/// The badge of a table's row: a small helmet in the team's colour, named "team_helmet".
engine::Sprite* createTeamHelmet(const CTeamData& a_team);
