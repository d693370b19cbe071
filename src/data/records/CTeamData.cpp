/*
 * Builds a team from its saved dictionary, writes it back, and keeps the squad in line-up order as
 * players join, swap places or are picked for the eleven. Reading and writing share one table of
 * keys, while the players travel separately under a key of their own. A man's index and his bat
 * order say the same thing twice, so a change to the user's line-up has to touch both. The captain
 * is held beside the squad; no team key records him, so after loading he is the first player of
 * the list.
 */
#include "data/records/CTeamData.h"

#include <algorithm>

#include "data/records/AllStarPlayerData.h"
#include "data/records/PlayerSorting.h"
#include "data/records/RecordFields.h"
#include "framework/EventNames.h"

using namespace engine;

namespace {

constexpr const char* kPlayersKey = "players";
constexpr int kBowlersInComputerEleven = 5;

} // namespace

// Reading passes the team and a reader, writing a const team and a writer. A field added here is
// therefore both loaded and saved, and a renamed key no longer finds the value in existing saves.
void CTeamData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.field("region", a_self.m_strRegion);
    a_fields.field("id", a_self.m_strTeamId);
    a_fields.field("name", a_self.m_strFullName);
    a_fields.field("nickname", a_self.m_strNickName);
    a_fields.field("short", a_self.m_strShortName);
    a_fields.field("cap", a_self.m_kit.cap);
    a_fields.field("hair", a_self.m_strHair);
    a_fields.field("skin", a_self.m_strSkin);
    a_fields.field("pads", a_self.m_kit.pads);
    a_fields.field("pants", a_self.m_kit.pants);
    a_fields.field("pants_side", a_self.m_kit.pantsSide);
    a_fields.field("torso", a_self.m_kit.torso);
    a_fields.field("torso_top", a_self.m_kit.torsoTop);
    a_fields.field("torso_side", a_self.m_kit.torsoSide);
    a_fields.field("sleeves", a_self.m_kit.sleeves);
    a_fields.field("teamColour1", a_self.m_strTeamColour1);
    a_fields.field("teamColour2", a_self.m_strTeamColour2);
    a_fields.field("teamColour3", a_self.m_strTeamColour3);
    a_fields.field("effectsColour1", a_self.m_strEffectsColour1);
    a_fields.field("effectsColour2", a_self.m_strEffectsColour2);
    a_fields.field("coachBat", a_self.m_iBattingCoach, {0, kMaxCoachValue});
    a_fields.field("coachBowl", a_self.m_iBowlingCoach, {0, kMaxCoachValue});
    a_fields.field("coachField", a_self.m_iFieldingCoach, {0, kMaxCoachValue});
    a_fields.field("matchesPlayed", a_self.m_iMatchesPlayed);
    a_fields.field("divisionPoints", a_self.m_iDivisionPoints);
}

CTeamData* CTeamData::create(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to CTeamData::create.\n");
        return nullptr;
    }
    auto* team = make<CTeamData>();
    return team->initializeTeamData(*a_ptrInfo) ? team : nullptr;
}

bool CTeamData::initializeTeamData(const Dictionary& a_info) {
    const FieldReader reader(&a_info);
    bindFields(*this, reader);
    // The fields must be bound before this loop, because each player takes his id, names and kit
    // from this team. One player that cannot be created fails the whole team.
    for (const Dictionary* playerInfo : dictionariesIn(reader.array(kPlayersKey))) {
        CPlayerData* player = CPlayerData::create(playerInfo);
        if (!player) return false;
        player->setupTeamSpecificPlayerAtrributes(this);
        m_players.emplace_back(player);
    }
    if (m_players.empty()) {
        engine::log("ERROR: CTeamData::initializeTeamData found no players in the team \"%s\".", m_strTeamId.c_str());
        return false;
    }
    m_ptrCaptain = m_players.front();
    return true;
}

Dictionary* CTeamData::toDictionary(const PlayerList& a_lineup) const {
    FieldWriter writer;
    bindFields(*this, writer);
    return writer.field(kPlayersKey, toDictionaries(a_lineup)).dictionary();
}

bool CTeamData::overrideUserTeamCoaches(int a_iBatting, int a_iBowling, int a_iFielding) {
    // Checking the extremes covers all three values: 2, 6 and 1 give a highest of 6, which is
    // above 5, so nothing is assigned. The single setters make no such check.
    const auto [lowest, highest] = std::minmax({a_iBatting, a_iBowling, a_iFielding});
    if (lowest < 0 || highest > kMaxCoachValue) {
        engine::log("ERROR: Invalid input argument(s) passed to CTeamData::overrideUserTeamCoaches.");
        return false;
    }
    m_iBattingCoach = a_iBatting;
    m_iBowlingCoach = a_iBowling;
    m_iFieldingCoach = a_iFielding;
    return true;
}

PlayerList CTeamData::getAllPlayersList() const {
    // The smaller count keeps the range inside the list, so a squad of nine gives all nine. The
    // result is a new list, and sorting it leaves the squad's own order alone.
    return {m_players.begin(), m_players.begin() + std::min(m_players.size(), kPlayingEleven)};
}

bool CTeamData::addUserTeamCaptain(CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain) {
        engine::log("ERROR: Invalid input argument passed to CTeamData::addUserTeamCaptain");
        return false;
    }
    m_ptrCaptain = a_ptrCaptain;
    // He must be the last element before the seating step, which looks only at the end of the
    // list.
    m_players.emplace_back(a_ptrCaptain);
    seatLastPlayerAtHisBatOrder();
    return true;
}

bool CTeamData::addUserCaptainForFirstLaunch(CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain) {
        engine::log("ERROR: Invalid input argument passed to CTeamData::addUserCaptainToNewUserTeam.");
        return false;
    }
    m_ptrCaptain = a_ptrCaptain;
    m_players.emplace(m_players.begin(), a_ptrCaptain);
    // Everyone else has moved back one place, so the former opener goes from 1 to 2.
    numberPlayersByPosition(m_players);
    return true;
}

bool CTeamData::addPlayerToUserTeam(AllStarPlayerData* a_ptrStar) {
    if (!appendStar(a_ptrStar)) return false;
    a_ptrStar->addPlayerToUserTeam(this);
    // Seating comes before the renumbering, which would otherwise replace the order he brought and
    // leave him at the end.
    seatLastPlayerAtHisBatOrder();
    // He may bring an order from a longer squad, which nobody here holds.
    numberPlayersByPosition(m_players);
    return true;
}

// There is no seating here: the star stays at the end, and in a squad longer than eleven
// setupAITeamsBattingOrder decides whether he plays.
bool CTeamData::addPlayerToAITeam(AllStarPlayerData* a_ptrStar) {
    if (!appendStar(a_ptrStar)) return false;
    a_ptrStar->addPlayerToAITeam(this);
    return true;
}

bool CTeamData::appendStar(AllStarPlayerData* a_ptrStar) {
    if (!a_ptrStar) {
        engine::log("ERROR: Invalid input argument passed to CTeamData::addPlayerToUserTeamOnLifeTimeContract.");
        return false;
    }
    m_players.emplace_back(a_ptrStar);
    // Zero means that he has had no place yet. The size already counts him, so a twelfth man gets
    // 12, which matches his position.
    if (a_ptrStar->getBatOrder() == 0) a_ptrStar->setBatOrder(static_cast<int>(m_players.size()));
    return true;
}

// Needs a non-empty list. The search leaves out the last player so that he cannot find himself.
// With orders 1 to 11 and a newcomer bringing 3, the holder at index 2 gets 12 and the two change
// places. When nobody holds his order, he stays last.
void CTeamData::seatLastPlayerAtHisBatOrder() {
    const auto last = m_players.end() - 1;
    const auto holder = std::ranges::find(m_players.begin(), last, (*last)->getBatOrder(), &CPlayerData::getBatOrder);
    if (holder == last) return;
    (*holder)->setBatOrder(static_cast<int>(m_players.size()));
    std::iter_swap(holder, last);
}

bool CTeamData::updateBatsmanPositionInTeamLineup(int a_iFrom, int a_iTo) {
    if (std::min(a_iFrom, a_iTo) < 0 || std::max(a_iFrom, a_iTo) >= std::ssize(m_players)) {
        engine::log(
            "ERROR: Invalid input argument(s) passed to CTeamData::updateBatsmanPositionInTeamLineup.\n"
            "Indices must be within the players' array bounds.");
        return false;
    }
    // Orders are exchanged along with positions: between 0 and 4, the opener takes order 5 and
    // index 4. Swapping the list alone would leave both men with the number of their old place.
    const int fromOrder = m_players[a_iFrom]->getBatOrder();
    m_players[a_iFrom]->setBatOrder(m_players[a_iTo]->getBatOrder());
    m_players[a_iTo]->setBatOrder(fromOrder);
    std::swap(m_players[a_iFrom], m_players[a_iTo]);
    events().dispatch(EventName::kTeamOrderChanged);
    return true;
}

void CTeamData::setupAITeamsBattingOrder() {
    // With eleven or fewer everyone plays, so neither the order nor the captain is touched.
    if (m_players.size() <= kPlayingEleven) return;

    // In a squad of 14, the five best bowlers take indices 0 to 4. The other nine are then sorted
    // by batting among themselves, so the best six fill 5 to 10 and three are left on the bench.
    sortPlayersOnBowlingSkill(m_players);
    PlayerList batsmen(m_players.begin() + kBowlersInComputerEleven, m_players.end());
    sortPlayersOnBattingSkill(batsmen, false);
    std::ranges::copy(batsmen, m_players.begin() + kBowlersInComputerEleven);

    // Only the eleven are put into batting order; sorting the whole squad could bring a bench
    // player back among them.
    PlayerList eleven = getAllPlayersList();
    sortAITeamsBatOrder(eleven);
    std::ranges::copy(eleven, m_players.begin());

    // The pick may have benched the captain, in which case the first of the eleven takes over.
    if (std::ranges::find(eleven, m_ptrCaptain) == eleven.end()) {
        m_ptrCaptain = eleven.front();
        m_ptrCaptain->setPlayerAsTeamCaptain();
    }
}

CTeamData* findTeamById(const TeamList& a_teams, const std::string& a_strTeamId) {
    const auto found = std::ranges::find(a_teams, a_strTeamId, &CTeamData::getTeamId);
    return found == a_teams.end() ? nullptr : found->get();
}

// Works on a copy, so the caller's list keeps its length. An unknown id gives the full list.
TeamList teamsOtherThan(const TeamList& a_teams, const std::string& a_strTeamId) {
    TeamList others = a_teams;
    std::erase_if(others, [&](const CTeamData* a_ptrTeam) { return a_ptrTeam->getTeamId() == a_strTeamId; });
    return others;
}

// A failed team does not stop the loop: if the second of three has no players, the other two are
// still appended and the result is false.
bool readTeams(const Array& a_teamInfos, TeamList& a_teams) {
    bool allRead = true;
    for (const Dictionary* info : dictionariesIn(&a_teamInfos)) {
        if (CTeamData* team = CTeamData::create(info))
            a_teams.emplace_back(team);
        else
            allRead = false;
    }
    return allRead;
}
