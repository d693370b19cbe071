#pragma once

#include "data/records/Lists.h"
#include "data/records/PlayerSkillType.h"

/// One skill added up over the first eleven of the list.
int getTotalSkills(const PlayerList& a_players, PlayerSkillType a_eSkill);
