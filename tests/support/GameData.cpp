/*
 * Builds the data that tests play with, both a whole new career and single players or teams made
 * from a few fields. A career is set up in order: the user's team is placed in its division, a
 * season is opened on the profile, and then both are saved.
 */
#include "support/GameData.h"

#include "data/records/MOXPostDivisionData.h"
#include "data/records/RecordFields.h"

namespace {

FieldWriter playerInfo(const std::string& id, int batting, int bowling) {
    return FieldWriter().field("id", id).field("name", id).field("skillBat", batting).field("skillBowl", bowling);
}

} // namespace

void GameData::startNewGame(int level) {
    user->setUsersTeam(kUserTeamId);
    league.addUserTeamToFirstDivision(kUserTeamId);
    if (level > 1) {
        // Levels count from 1 at the front of the list, so level 3 is index 2. The team starts in
        // the first division and has to leave it, or it would stand in two at once.
        const auto& ladder = league.getStaticDivisionsDataList();
        MOXDivisionData* division = ladder.at(level - 1);
        ladder.front()->removeTeamFromDivision(kUserTeamId);
        division->addTeamToDivision(kUserTeamId);
        league.saveStaticDivisionData();
        captain()->setupSeasonStatsObject(profile()->getCurrentDivisionId(), "TITLE_division_15", "team");
        auto* promotion = MOXPostDivisionData::create();
        promotion->setDivisionResult(DivisionResult::Promoted);
        // The profile moves to the new division here, before `openSeason` reads the current
        // division id from it.
        user->resetDivisionStats(division->getDivisionID(), division->getDivisionImage(), level, promotion);
    }
    openSeason();
    teams()->setupDivisionStatsOfPlayers(profile()->getCurrentDivisionId(), profile()->getCurrentDivisionLogo());
    save();
}

bool GameData::openSeason() {
    // The former season is gone even if a step below fails. The steps run in turn and stop at the
    // first failure; a missing profile stops them before it is used.
    season = std::make_unique<MOXActiveGameDataController>();
    return profile() &&
           season->initializeActiveGameDataController(profile()->getUserTeamId(), profile()->getCurrentDivisionId(),
                                                      &league) &&
           user->setupUserTeam(teams()->getUserTeamModel()) && season->setupAllPlayersPool();
}

// Needs an open season, since `season` is used unchecked.
void GameData::save() const {
    user->saveUserData();
    user->saveUserTeam();
    season->saveActiveDivisionData();
    season->saveActiveTeamsData(profile()->getUserTeamId());
}

CPlayerData* makePlayer(const std::string& id, int batting, int bowling) {
    return CPlayerData::create(playerInfo(id, batting, bowling).dictionary());
}

AllStarPlayerData* makeStar(const std::string& id, int batting, int bowling) {
    return AllStarPlayerData::create(playerInfo(id, batting, bowling).dictionary());
}

CTeamData* makeTeam(const std::string& id, const std::vector<std::pair<int, int>>& skills) {
    auto* players = engine::Array::create();
    for (const auto& [batting, bowling] : skills) {
        // Id and batting order both come from the size before the player is added: the first is
        // "a" with order 1, the third "c" with order 3. Letters run out after 26 players.
        const std::string letter(1, static_cast<char>('a' + players->size()));
        players->add(playerInfo(letter, batting, bowling).field("batOrder", players->size() + 1).dictionary());
    }
    return CTeamData::create(FieldWriter().field("id", id).field("name", id).field("players", players).dictionary());
}

std::string idsOf(const PlayerList& players) {
    std::string ids;
    for (const auto& player : players) ids += player->getPlayerID();
    return ids;
}
