/*
 * Holds the whole league between seasons: the teams with their strength, and the divisions as a
 * ladder from the lowest, at the front, to the highest. Teams move by having their ids taken out
 * of one division's list and put into another's, while coach values and player skills are swapped
 * between team objects. After a season the result is first adjusted for the top division, and then
 * moves the teams and tells the next division. Some methods save what they change and others leave
 * that to the caller. A file that was not loaded whole is not written back.
 */
#include "data/controllers/MOXStaticGameDataController.h"

#include <algorithm>
#include <array>

#include "data/records/MOXPostDivisionData.h"
#include "data/records/RecordFields.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"

using namespace engine;

namespace {

constexpr std::array kSkills{PlayerSkillType::Batting, PlayerSkillType::Bowling, PlayerSkillType::Fielding};
/// The skill points that come with a promotion take nobody beyond this.
constexpr int kMaxTrainedSkill = 5;

// Swaps what makes the teams strong, the coach values and skill levels, while ids and players stay
// where they are.
void exchangeStrength(CTeamData& a_first, CTeamData& a_second) {
    // The first team's values are set aside because the next lines overwrite them. Their order,
    // batting, bowling, fielding, must match the indexes 0 to 2 used below.
    const std::array coaches{a_first.getBattingCoachValue(), a_first.getBowlingCoachValue(),
                             a_first.getFieldingCoachValue()};
    a_first.setBattingCoachValue(a_second.getBattingCoachValue());
    a_first.setBowlingCoachValue(a_second.getBowlingCoachValue());
    a_first.setFieldingCoachValue(a_second.getFieldingCoachValue());
    a_second.setBattingCoachValue(coaches[0]);
    a_second.setBowlingCoachValue(coaches[1]);
    a_second.setFieldingCoachValue(coaches[2]);

    const PlayerList& firsts = a_first.getAllPlayers();
    const PlayerList& seconds = a_second.getAllPlayers();
    // Players are paired by their position in the squad. With squads of 15 and 14, the first 14
    // pairs swap levels and the fifteenth player keeps his.
    for (std::size_t i = 0; i < std::min(firsts.size(), seconds.size()); ++i) {
        for (const PlayerSkillType skill : kSkills) {
            const int level = firsts[i]->getSkill(skill);
            firsts[i]->setSkill(skill, seconds[i]->getSkill(skill));
            seconds[i]->setSkill(skill, level);
        }
    }
}

bool moveTeam(const std::string& a_strTeamId, MOXDivisionData& a_from, MOXDivisionData& a_to) {
    // The removal comes first and guards the addition: a team that could not be taken out of
    // a_from is not put into a_to, where it would stand in two divisions.
    return a_from.removeTeamFromDivision(a_strTeamId) && a_to.addTeamToDivision(a_strTeamId);
}

/// A computer team leaves for a neighbouring division, whose longest-standing team comes the other way.
bool tradeWithNeighbour(const std::string& a_strTeamId, MOXDivisionData& a_current, MOXDivisionData& a_neighbour) {
    // Both divisions keep their size: from 8 and 8 teams, the first move makes 7 and 9, and the
    // team that comes back makes 8 and 8 again.
    return moveTeam(a_strTeamId, a_current, a_neighbour) &&
           a_current.addTeamToDivision(a_neighbour.removeRandomTeamFromDivision());
}

void logInvalidResult() {
    engine::log(
        "WARNING: Invalid division result passed to MOXStaticGameDataController::updateDataBasedOnDivisionResult");
}

/// A null `a_ptrData` stands for a file that was not read whole. The tree is new, so the writer can make the text.
bool saveLeagueFile(const Object* a_ptrData, const char* a_strFileName) {
    if (a_ptrData && saveNewTreeAsJson(a_ptrData, a_strFileName)) return true;
    engine::log(
        "ERROR: MOXStaticGameDataController::saveStaticDivisionData failed to save the divsion data to the json file.");
    return false;
}

} // namespace

MOXStaticGameDataController::MOXStaticGameDataController() {
    // The result is not needed here, because m_bDivisionsLoaded records whether the load was
    // complete.
    initializeStaticDivisionData(parseJSONFileAsArray(FileName::kDivisionData, FileName::kDivisionData));
}

bool MOXStaticGameDataController::initializeStaticDivisionData(const Array* a_ptrDivisions) {
    m_divisions.clear();
    m_bDivisionsLoaded = false;
    if (!a_ptrDivisions || a_ptrDivisions->empty()) {
        engine::log(
            "ERROR: Invalid input argument passed to MOXStaticGameDataController::initializeStaticDivisionData");
        return false;
    }
    for (const Dictionary* info : dictionariesIn(a_ptrDivisions))
        if (auto* division = makeInitialised<MOXDivisionData>(info)) m_divisions.emplace_back(division);
    // Divisions that could be read stay usable even if others could not. With 4 made out of 5
    // entries the flag is false, which stops a later save from replacing the file with a shorter
    // ladder.
    m_bDivisionsLoaded = std::ssize(m_divisions) == a_ptrDivisions->size();
    return m_bDivisionsLoaded;
}

bool MOXStaticGameDataController::saveStaticDivisionData() const {
    return saveLeagueFile(m_bDivisionsLoaded ? toDictionaries(m_divisions) : nullptr, FileName::kDivisionData);
}

bool MOXStaticGameDataController::saveStaticTeamData() const {
    // Null stands for an incomplete load here too, so saveLeagueFile reports a failure and leaves
    // the file of teams as it was.
    return saveLeagueFile(m_teams.isLoaded() ? m_teams.toDictionary() : nullptr, FileName::kTeamData);
}

std::vector<std::string> MOXStaticGameDataController::getDivisionIDsList() const {
    std::vector<std::string> ids;
    for (const auto& division : m_divisions) ids.push_back(division->getDivisionID());
    return ids;
}

// Returns the division with its neighbours on the ladder, in the order lower, current, higher. For
// B in a ladder of A, B, C that is A, B, C; for A the lower one is null, and for C the higher one
// is null.
MOXStaticGameDataController::Rung MOXStaticGameDataController::findRung(const std::string& a_strDivisionId) const {
    const auto found = std::ranges::find(m_divisions, a_strDivisionId, &MOXDivisionData::getDivisionID);
    // An unknown id gives three null pointers, so callers test current before using the
    // neighbours.
    if (found == m_divisions.end()) return {};
    return {found == m_divisions.begin() ? nullptr : found[-1].get(), found->get(),
            found + 1 == m_divisions.end() ? nullptr : found[1].get()};
}

MOXDivisionData* MOXStaticGameDataController::getDivisionDataForID(const std::string& a_strDivisionId) const {
    if (a_strDivisionId.empty())
        engine::log("ERROR: Invalid input argument passed to MOXStaticGameDataController::getDivisionDataForID");
    return findRung(a_strDivisionId).current;
}

// Null means that the team stands in no division, which the callers use to tell whether it has a
// place to give up.
MOXDivisionData* MOXStaticGameDataController::findTeamsCurrentDivision(const std::string& a_strTeamId) const {
    for (const auto& division : m_divisions)
        if (division->hasTeam(a_strTeamId)) return division;
    return nullptr;
}

TeamList MOXStaticGameDataController::getTeamsPlayingInDivision(const std::string& a_strDivisionId) const {
    const MOXDivisionData* division = getDivisionDataForID(a_strDivisionId);
    if (!division) {
        engine::log(
            "ERROR: MOXStaticGameDataController::getTeamsPlayingInDivision failed to find a the division data model "
            "against the division id \"%s\".",
            a_strDivisionId.c_str());
        return {};
    }
    TeamList teams;
    // An id without team data is skipped, so the list can be shorter than the division's own.
    for (const std::string& id : division->getTeamsList())
        if (CTeamData* team = m_teams.getTeamById(id)) teams.emplace_back(team);
    return teams;
}

bool MOXStaticGameDataController::addUserTeamToFirstDivision(const std::string& a_strTeamId) {
    // The swap saves the file of teams and the last step saves the divisions, so one transaction
    // spans both.
    const SaveTransaction together;
    // The swap must come before the addition. It takes the team out of its present division, so
    // that the team ends up in the first division and nowhere else.
    return !m_divisions.empty() && swapUserTeamWithFloatingTeam(a_strTeamId) &&
           m_divisions.front()->addTeamToDivision(a_strTeamId) && saveStaticDivisionData();
}

bool MOXStaticGameDataController::swapUserTeamWithFloatingTeam(const std::string& a_strTeamId) {
    CTeamData* picked = m_teams.getTeamById(a_strTeamId);
    CTeamData* floating = m_teams.getFloatingTeam();
    if (!picked || !floating) {
        engine::log(
            "ERROR: Invalid input argument passed to MOXStaticGameDataController::swapUserTeamWithFloatingTeam");
        return false;
    }
    MOXDivisionData* division = findTeamsCurrentDivision(a_strTeamId);
    // A team without a division has no place to hand over, so nothing is exchanged or saved and
    // the call still succeeds.
    if (!division) return true;
    // The floating team takes over the place and, in the next step, the strength of the picked
    // team. The division thus stays as strong as it was, and the user's team gets the floating
    // team's strength.
    division->replaceTeam(a_strTeamId, floating->getTeamId());
    exchangeStrength(*floating, *picked);
    return saveStaticTeamData();
}

bool MOXStaticGameDataController::placeUserTeamOnSeedLadder(const std::string& a_strTeamId,
                                                            const std::string& a_strDivisionId) {
    MOXDivisionData* target = getDivisionDataForID(a_strDivisionId);
    const CTeamData* floating = m_teams.getFloatingTeam();
    // Everything is looked up before the first change, so a refusal leaves the league as it was.
    if (!target || !floating || !m_teams.getTeamById(a_strTeamId)) {
        engine::log("ERROR: MOXStaticGameDataController::placeUserTeamOnSeedLadder cannot place team \"%s\" in \"%s\".",
                    a_strTeamId.c_str(), a_strDivisionId.c_str());
        return false;
    }
    // Only the places change: the strength of each squad is that of the file of teams.
    if (MOXDivisionData* seedPlace = findTeamsCurrentDivision(a_strTeamId))
        seedPlace->replaceTeam(a_strTeamId, floating->getTeamId());
    // The change stays in memory until the caller saves the divisions. A team that already stood
    // in the target division was replaced above, so it is not listed there twice.
    return target->addTeamToDivision(a_strTeamId);
}

bool MOXStaticGameDataController::swapUserTeamWithSelectedTeam(const std::string& a_strUserTeamId,
                                                               const std::string& a_strSelectedTeamId) {
    CTeamData* userTeam = m_teams.getTeamById(a_strUserTeamId);
    CTeamData* selectedTeam = m_teams.getTeamById(a_strSelectedTeamId);
    if (!userTeam || !selectedTeam) {
        engine::log(
            "ERROR: Invalid input argument(s) passed to MOXStaticGameDataController::swapUserTeamWithSelectedTeam");
        return false;
    }
    // The user's team must have a division before strength changes hands. The selected team's
    // division is checked by swapTeamsInDivisionData, not here.
    if (!findTeamsCurrentDivision(a_strUserTeamId)) return false;
    // Only strength is exchanged and only the file of teams is saved; places are the business of
    // swapTeamsInDivisionData.
    exchangeStrength(*selectedTeam, *userTeam);
    return saveStaticTeamData();
}

bool MOXStaticGameDataController::swapTeamsInDivisionData(const std::string& a_strUserTeamId,
                                                          const std::string& a_strSelectedTeamId) {
    // Both divisions are found before any move, because after the first move the two teams stand
    // in the same one.
    MOXDivisionData* userDivision = findTeamsCurrentDivision(a_strUserTeamId);
    MOXDivisionData* selectedDivision = findTeamsCurrentDivision(a_strSelectedTeamId);
    const SaveTransaction together;
    if (!userDivision || !selectedDivision || !swapUserTeamWithSelectedTeam(a_strUserTeamId, a_strSelectedTeamId))
        return false;
    // Within one division the exchange of strength is enough, since both ids would end up in the
    // list they started from.
    if (userDivision != selectedDivision) {
        moveTeam(a_strUserTeamId, *userDivision, *selectedDivision);
        moveTeam(a_strSelectedTeamId, *selectedDivision, *userDivision);
    }
    return saveStaticDivisionData();
}

// Raises skills in the league's own player objects and saves nothing, so the caller has to save
// the file of teams for the points to last.
void MOXStaticGameDataController::distributeSkillPointsToUserTeam(const std::string& a_strTeamId, int a_iPoints) {
    const CTeamData* team = m_teams.getTeamById(a_strTeamId);
    if (!team) return;
    PlayerList candidates = team->getAllPlayers();
    // Captains and all-star players get no points from a promotion.
    std::erase_if(candidates, [](const CPlayerData* a_ptrPlayer) {
        return a_ptrPlayer->isCaptain() || a_ptrPlayer->getIsAllStarPlayer();
    });
    // The order is shuffled so that the points do not go to the front of the squad every time.
    engine::random().shuffle(candidates);

    for (const auto& player : candidates) {
        if (a_iPoints <= 0) return;
        const PlayerSkillType skill = engine::random().pick(kSkills);
        // A player whose chosen skill is already at the limit is passed over without a second
        // pick, and the point goes on to the next player. Nobody gets more than one point, so 12
        // points for 10 candidates leave at least 2 unspent.
        if (player->getSkill(skill) >= kMaxTrainedSkill) continue;
        player->setSkill(skill, player->getSkill(skill) + 1);
        --a_iPoints;
    }
}

// Adjusts a result that the top division cannot carry out as it stands. Run it before
// updateDataBasedOnDivisionResult and getNextDivisionID, which both reject Promoted when there is
// no higher division.
bool MOXStaticGameDataController::modifyPostDivisionDataIfLastDivision(MOXPostDivisionData* a_ptrPostDivision,
                                                                       const std::string& a_strDivisionId) const {
    const Rung rung = findRung(a_strDivisionId);
    // False also means that there is a higher division and the result was left alone, so it is not
    // a sign of failure by itself.
    if (!a_ptrPostDivision || !rung.current || rung.higher) return false;
    switch (a_ptrPostDivision->getDivisionResult()) {
        case DivisionResult::Relegated: return true;
        // There is nowhere to rise to from the top, so a promotion becomes a won league. It then
        // falls through to blank the promoted team, which has no division to go to either.
        case DivisionResult::Promoted: a_ptrPostDivision->setDivisionResult(DivisionResult::LeagueWon); [[fallthrough]];
        case DivisionResult::NotChanged: a_ptrPostDivision->setPromotedTeamID(""); return true;
        default:
            engine::log(
                "WARNING: Invalid division result passed to "
                "MOXStaticGameDataController::modifyPostDivisionDataIfLastDivision");
            return false;
    }
}

// Carries the result out on the divisions in memory; the caller saves them. Promoted and Relegated
// move the user's team, while LeagueWon and NotChanged leave it in place and trade computer teams
// with the neighbours.
bool MOXStaticGameDataController::updateDataBasedOnDivisionResult(const MOXPostDivisionData* a_ptrPostDivision,
                                                                  const std::string& a_strDivisionId) {
    const auto [lower, current, higher] = findRung(a_strDivisionId);
    if (!a_ptrPostDivision || !current) {
        engine::log("ERROR: MOXStaticGameDataController::updateDataBasedOnDivisionResult knows no division \"%s\".",
                    a_strDivisionId.c_str());
        return false;
    }
    const std::string& promotedId = a_ptrPostDivision->getPromotedTeamID();
    const std::string& relegatedId = a_ptrPostDivision->getRelegatedTeamID();
    switch (a_ptrPostDivision->getDivisionResult()) {
        case DivisionResult::Promoted:
            // Without a higher division the case breaks out to the warning at the end, and so does
            // each other case that lacks the neighbour it needs.
            if (higher) return moveTeam(a_ptrPostDivision->getUserTeamID(), *current, *higher);
            break;
        case DivisionResult::Relegated:
            if (lower) return moveTeam(a_ptrPostDivision->getUserTeamID(), *current, *lower);
            break;
        case DivisionResult::LeagueWon:
            if (relegatedId.empty()) {
                engine::log(
                    "FATAL ERROR: strRelegatedTeamID can not be an empty string in "
                    "MOXStaticGameDataController::updateDataBasedOnDivisionResult if the user has won the final "
                    "division of the league.");
                return false;
            }
            if (lower) return tradeWithNeighbour(relegatedId, *current, *lower);
            break;
        case DivisionResult::NotChanged:
            // Both directions are checked before the first trade, so a result that names a missing
            // neighbour changes nothing at all.
            if ((!promotedId.empty() && !higher) || (!relegatedId.empty() && !lower)) break;
            // An empty id means that no team goes that way and counts as done. With a promoted id
            // and a blank relegated id, one trade with the higher division takes place and the
            // lower one stays as it is.
            return (promotedId.empty() || tradeWithNeighbour(promotedId, *current, *higher)) &&
                   (relegatedId.empty() || tradeWithNeighbour(relegatedId, *current, *lower));
    }
    logInvalidResult();
    return false;
}

std::string MOXStaticGameDataController::getNextDivisionID(const MOXPostDivisionData* a_ptrPostDivision,
                                                           const std::string& a_strDivisionId) const {
    // This depends on the order of the divisions and not on the teams in them, so it gives the
    // same answer before and after the teams have moved.
    const auto [lower, current, higher] = findRung(a_strDivisionId);
    if (!a_ptrPostDivision || !current) return {};
    switch (a_ptrPostDivision->getDivisionResult()) {
        case DivisionResult::NotChanged: return a_strDivisionId;
        // A team relegated from the lowest division stays there, so it still has a division to
        // play in.
        case DivisionResult::Relegated: return (lower ? lower : current)->getDivisionID();
        case DivisionResult::Promoted:
            if (higher) return higher->getDivisionID();
            break;
        case DivisionResult::LeagueWon:
            // The league can be won in the top division alone, where the user then plays again.
            // Anywhere else the result is logged as invalid and the id comes back empty.
            if (!higher) return a_strDivisionId;
            break;
    }
    logInvalidResult();
    return {};
}
