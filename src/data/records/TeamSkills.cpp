/*
 * Adds up one skill over the front of a player list; a shorter list gives a smaller total, an
 * empty one 0.
 */
#include "data/records/TeamSkills.h"

#include <algorithm>

#include "data/records/CPlayerData.h"

int getTotalSkills(const PlayerList& a_players, PlayerSkillType a_eSkill) {
    int total = 0;
    for (std::size_t i = 0; i < std::min(a_players.size(), kPlayingEleven); ++i)
        total += a_players[i]->getSkill(a_eSkill);
    return total;
}
