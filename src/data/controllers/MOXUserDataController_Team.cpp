/*
 * Keeps the user's team in step with the profile and the staff: it attaches a team, puts its
 * line-up in order, adds and removes stars, and hands the coaches' levels on. The squad is a
 * single list in which position carries the meaning: the first `kPlayingEleven` places are the
 * eleven in batting order and the rest are the bench. A method that moves players about therefore
 * ends by renumbering them. `setupUserTeam` comes first, because the squad methods do nothing
 * while no team is attached.
 */
#include <algorithm>

#include "data/controllers/MOXUserDataController.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/PlayerSorting.h"
#include "data/staff/MOXUserStaffData.h"
#include "data/staff/StaffMemberTag.h"
#include "framework/EventNames.h"

using namespace engine;

namespace {

/// So many of the squad's best bowlers are sure of a place, after the captain and the stars.
constexpr std::size_t kBowlersConsidered = 6;

/// The strongest eleven, in batting order.
PlayerList pickBestEleven(const CTeamData& a_team) {
    PlayerList eleven;
    // Ignores a player once the eleven is full or already holds him, so the order of the calls
    // below is the order of priority.
    const auto pick = [&](const Ref<CPlayerData>& a_ptrPlayer) {
        if (eleven.size() < kPlayingEleven && std::ranges::find(eleven, a_ptrPlayer) == eleven.end())
            eleven.push_back(a_ptrPlayer);
    };

    // A copy, because it is sorted twice below and the squad itself must keep its order.
    PlayerList candidates = a_team.getAllPlayers();
    pick(a_team.getTeamCaptain());
    for (const auto& player : candidates)
        if (player->getIsAllStarPlayer()) pick(player);
    sortPlayersOnBowlingSkill(candidates);
    // A bowler who is already in still uses up one of the six. With a captain and one star, the
    // star being among the six best bowlers, 2 + 5 = 7 places are taken and four are left for the
    // batsmen.
    std::for_each_n(candidates.begin(), std::min(candidates.size(), kBowlersConsidered), pick);
    sortPlayersOnBattingSkill(candidates, false);
    std::ranges::for_each(candidates, pick);

    // Until here the players stand in order of priority, which says nothing about when they should
    // bat.
    sortPlayersIntoBattingLineUp(eleven);
    return eleven;
}

// The tag travels as a plain integer, so a listener has to cast it back.
void announceStaffChange(StaffMemberTag a_eTag) {
    events().dispatch(EventName::kStaffMemberUpgraded, Integer::create(static_cast<int>(a_eTag)));
}

} // namespace

bool MOXUserDataController::setupUserTeam(CTeamData* a_ptrTeam) {
    if (!a_ptrTeam || !m_ptrUserData) {
        engine::log("ERROR: Invalid input argument passed to MOXUserDataController::setupUserTeam.");
        return false;
    }
    // Set before the coaches are updated, since `updateUserTeamCoaches` returns at once without a
    // team.
    m_ptrUserTeam = a_ptrTeam;
    updateUserTeamCoaches();

    CPlayerData* captain = m_ptrUserData->getCaptainsData();
    captain->setupTeamSpecificPlayerAtrributes(a_ptrTeam);
    events().dispatch(EventName::kPlayerAvatarFeatureUpdated);
    if (captain->getBatOrder() == 0) {
        a_ptrTeam->addUserCaptainForFirstLaunch(captain);
        saveBothFiles();
    } else {
        a_ptrTeam->addUserTeamCaptain(captain);
    }
    // Numbers are given by place in the list, so the sort has to come first.
    sortPlayersArray(a_ptrTeam->getAllPlayers());
    // The two files may have been saved at different moments, which leaves gaps or doubles in the order.
    numberPlayersByPosition(a_ptrTeam->getAllPlayers());
    return true;
}

void MOXUserDataController::setUsersTeam(const std::string& a_strTeamId) {
    if (m_ptrUserData && !a_strTeamId.empty()) m_ptrUserData->setUserTeamId(a_strTeamId);
}

void MOXUserDataController::reorderTeamLineUpToBestCombo() {
    if (!m_ptrUserTeam) return;
    PlayerList& squad = m_ptrUserTeam->getAllPlayers();
    auto place = squad.begin();
    // Swapping keeps everyone in the squad: the player displaced takes the place the chosen one
    // left. From A B C with C and A chosen, the list becomes C B A and then C A B. The choice is
    // complete before the first swap, so the swaps cannot influence it.
    for (const auto& player : pickBestEleven(*m_ptrUserTeam)) std::iter_swap(place++, std::ranges::find(squad, player));
    numberPlayersByPosition(squad);
    // Announced once, because every announcement saves the profile and the team.
    events().dispatch(EventName::kTeamOrderChanged);
}

bool MOXUserDataController::addStarToSquad(AllStarPlayerData* a_ptrStar) {
    if (!m_ptrUserTeam || !m_ptrUserTeam->addPlayerToUserTeam(a_ptrStar)) return false;
    a_ptrStar->setupSeasonStatsObject(m_ptrUserData->getCurrentDivisionId(), m_ptrUserData->getCurrentDivisionLogo(),
                                      m_ptrUserTeam->getDisplayName());
    return true;
}

// The profile records the star and his price only after the squad has taken him, so a refusal
// leaves no entry behind.
bool MOXUserDataController::addStarPlayerToUserTeam(AllStarPlayerData* a_ptrStar, int a_iPrice) {
    if (!addStarToSquad(a_ptrStar)) return false;
    m_ptrUserData->addSingleSeasonStarPlayer(a_ptrStar, a_iPrice);
    return true;
}

bool MOXUserDataController::reSignPlayerForNextDivision(AllStarPlayerData* a_ptrStar) {
    // The profile decides first; if it refuses, the star is not marked and nothing is saved.
    if (!a_ptrStar || !m_ptrUserData || !m_ptrUserData->reSignSingleSeasonStarPlayer(a_ptrStar->getPlayerID()))
        return false;
    a_ptrStar->setIsSignedForNextSeason(true);
    saveUserData();
    return true;
}

bool MOXUserDataController::addSpecialPlayerToUserTeam(AllStarPlayerData* a_ptrStar) {
    if (!addStarToSquad(a_ptrStar)) return false;
    m_ptrUserData->specialPlayerAddedToTeam(a_ptrStar);
    // Squad and profile have both changed, and saving just one would leave the two files in
    // disagreement.
    saveBothFiles();
    return true;
}

void MOXUserDataController::removeAllSpecialPlayersFromUserTeam() {
    if (!m_ptrUserTeam) return;
    const std::vector<std::string>& ids = m_ptrUserData->getSpecialPlayerIDsList();
    const auto isSpecial = [&](const CPlayerData* a_ptrPlayer) {
        return std::ranges::find(ids, a_ptrPlayer->getPlayerID()) != ids.end();
    };

    PlayerList& squad = m_ptrUserTeam->getAllPlayers();
    const auto benchBegin = squad.begin() + std::min(squad.size(), kPlayingEleven);
    // A copy, so that the reserves can be ranked without moving anyone on the real bench.
    PlayerList reserves(benchBegin, squad.end());
    std::erase_if(reserves, isSpecial);
    sortPlayersOnBattingSkill(reserves, false);

    // Reserves who stay fill the eleven before anyone leaves: swapped one by one, specials could leave it short.
    auto reserve = reserves.begin();
    // The best remaining batsman takes the first special's place, and the special goes to the
    // bench to be erased with the others. If the reserves run out, the remaining specials are
    // erased where they stand and those behind them move up.
    for (auto place = squad.begin(); place != benchBegin && reserve != reserves.end(); ++place)
        if (isSpecial(*place)) std::iter_swap(place, std::ranges::find(benchBegin, squad.end(), *reserve++));
    const bool anyLeft = std::erase_if(squad, isSpecial) > 0;
    numberPlayersByPosition(squad);

    // Comes after the erase, because `isSpecial` needs the profile's list of ids until then.
    m_ptrUserData->allSpecialPlayersRemovedFromTeam();
    // Players are swapped only when a special was in the eleven, so if nobody left, the order is
    // unchanged and there is nothing to announce.
    if (anyLeft)
        events().dispatch(EventName::kTeamOrderChanged);
    else
        saveUserTeam();
}

void MOXUserDataController::updateUserTeamCoaches() {
    if (!m_ptrUserTeam) return;
    m_ptrUserTeam->overrideUserTeamCoaches(m_ptrStaff->getBatCoachLevel(), m_ptrStaff->getBowlCoachLevel(),
                                           m_ptrStaff->getFieldCoachLevel());
}

void MOXUserDataController::upgradeStaffMember(StaffMemberTag a_eTag) {
    if (!m_ptrStaff) return;
    // The new level has to be in place before the team copies it, and the team has to be up to
    // date before listeners hear of it.
    m_ptrStaff->upgradeStaffMember(a_eTag);
    updateUserTeamCoaches();
    announceStaffChange(a_eTag);
}

void MOXUserDataController::purchaseAndSetAssistant(int a_iLevel) {
    if (!m_ptrStaff) return;
    // The team takes over batting, bowling and fielding levels only, so an assistant calls for no
    // update of its coaches.
    m_ptrStaff->purchaseAndSetAssistant(a_iLevel);
    announceStaffChange(StaffMemberTag::Assistant);
}
