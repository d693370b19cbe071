#pragma once

#include "data/records/Lists.h"

// Every sort here is stable: equal players keep their order.

/// By bat order; the players are renumbered when any order lies beyond the end of the list.
void sortPlayersArray(PlayerList& a_players);
void sortPlayersOnBattingSkill(PlayerList& a_players, bool a_bAscending);
/// Best bowler first.
void sortPlayersOnBowlingSkill(PlayerList& a_players);
/// Best batsman first; of two equal batsmen the weaker bowler goes in first.
void sortPlayersIntoBattingLineUp(PlayerList& a_players);
/// Puts a computer eleven into its batting line-up and numbers it.
void sortAITeamsBatOrder(PlayerList& a_players);
/// Gives each player his position + 1 as bat order.
void numberPlayersByPosition(const PlayerList& a_players);
