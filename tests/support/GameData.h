#pragma once

#include <memory>
#include <string>

#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/records/AllStarPlayerData.h"

/// The league, the profile and the running season, wired as the shell wires them but without it. Needs an EngineTest.
/// Constructing one is a launch: it reads what the save folder holds, or else the seeds.
struct GameData {
    /// The team that `startNewGame` picks. In the seed it plays in the top division.
    static constexpr const char* kUserTeamId = "079";

    /// Picks the team and starts its first season, in the division of the given level.
    void startNewGame(int level = 1);
    /// Draws up a season in the profile's division, or reads the saved one. False when that fails.
    bool openSeason();
    /// Saves the profile and the season.
    void save() const;

    MOXUserData* profile() const { return user->getUserDataModel(); }
    CPlayerData* captain() const { return profile()->getCaptainsData(); }
    CTeamData* userTeam() const { return user->getUserTeamModel(); }
    ActiveTeamsDataController* teams() const { return season->getActiveTeamsDataController(); }

    MOXStaticGameDataController league;
    engine::Ref<MOXUserDataController> user = new MOXUserDataController;
    std::unique_ptr<MOXActiveGameDataController> season;
};

/// A player with just an id and skills.
CPlayerData* makePlayer(const std::string& id, int batting = 1, int bowling = 1);
AllStarPlayerData* makeStar(const std::string& id, int batting = 1, int bowling = 1);
/// A team whose players are "a", "b", "c" and so on, in order, with these batting and bowling skills.
CTeamData* makeTeam(const std::string& id, const std::vector<std::pair<int, int>>& skills);
/// The players' ids run together, such as "cab".
std::string idsOf(const PlayerList& players);
