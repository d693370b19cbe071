#pragma once

class Player;
class Team;

/// Adds each player's match to his figures for the season. It stops, and gives false, at a player who has none.
bool updatePlayerStatsOfTeam(const Team& a_team, const Player* a_ptrManOfTheMatch);
