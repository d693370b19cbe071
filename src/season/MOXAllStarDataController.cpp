/*
 * Keeps the star players in a pool, a short list of specials and a set without a price, with a
 * lookup by id across them. The lists share the same star objects, so a change made through one is
 * seen through the others. Drawing a special takes him out of the pool, and `returnToPool` resets
 * him and puts him back. Between seasons `setupInitialStateForStarPlayers` brings everyone back
 * and buys the re-signed again, while `performAIRecruitment` hands unsigned pool stars to computer
 * teams. Saving writes the three groups in the form that `read` takes apart.
 */
#include "season/MOXAllStarDataController.h"

#include <ranges>

#include "data/controllers/MOXStaticGameDataController.h"
#include "data/records/CTeamData.h"
#include "data/records/RecordLists.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kRecruitingKey = "is_recruitment_in_progress";
constexpr const char* kPlayersKey = "players";
constexpr const char* kSpecialPlayersKey = "special_players";

/// Before the staff catalogue counts the pool.
constexpr int kUpgradePriority = 1;

StarList readStars(const Array* a_ptrStars) {
    // A result shorter than the array means that a record failed. That is logged, and the stars
    // already read are still returned.
    StarList stars = readRecordsUntilFailure<AllStarPlayerData>(a_ptrStars);
    if (a_ptrStars && std::ssize(stars) != a_ptrStars->size())
        engine::log("ERROR: AllStarPlayerData Obj could not be created from parsed data");
    return stars;
}

// The result points into `a_contracts` and is good only while that list stays unchanged. It is
// null for a star without a contract, and the first match wins if an id occurs twice.
const SingleSeasonStar* findContract(const SingleSeasonStarList& a_contracts, const AllStarPlayerData& a_star) {
    const auto found = std::ranges::find(a_contracts, a_star.getPlayerID(), &SingleSeasonStar::playerId);
    return found == a_contracts.end() ? nullptr : &*found;
}

} // namespace

// The subscription is the last member, so the lists its callback works on exist before it can be
// called.
MOXAllStarDataController::MOXAllStarDataController()
    : m_staffUpgraded(events().listen(
          EventName::kStaffMemberUpgraded, [this](Object* a_ptrTag) { staffMemberUpgraded(a_ptrTag); },
          kUpgradePriority)) {
    // A failed `read` leaves every member as it was, so the second attempt still starts from empty
    // lists.
    if (read(parseJSONFileAsDict(FileName::kStarPlayerData, FileName::kStarPlayerData))) return;
    setDamagedSaveAside(FileName::kStarPlayerData);
    tellOfDamagedSave("The market of star players could not be read, so it starts again.");
    read(parseJSONFileAsDict(FileName::kStarPlayerData));
}

bool MOXAllStarDataController::read(const Dictionary* a_ptrMarket) {
    const FieldReader market(a_ptrMarket);
    const StarList stars = readStars(market.array(kPlayersKey));
    // `all_of` is also true for an empty list, so a market with no stars is refused just like one
    // in which every price is 0.
    if (std::ranges::all_of(stars,
                            [](const AllStarPlayerData* a_ptrStar) { return a_ptrStar->getPlayerPrice() == 0; })) {
        engine::log("No data parsed into allStarPLayerPool");
        return false;
    }
    for (const auto& star : stars) {
        m_allStars[star->getPlayerID()] = star;
        if (star->getPlayerPrice() != 0)
            m_pool.push_back(star);
        else
            m_unpriced[star->getPlayerID()] = star;
    }
    const Array* specials = market.array(kSpecialPlayersKey);
    m_specials = readStars(specials);
    if (specials && std::ssize(m_specials) != specials->size()) engine::log("No data parsed into specialPlayersPool");
    // Specials are saved apart from the pool, so they have to be added to the lookup separately.
    for (const auto& star : m_specials) m_allStars[star->getPlayerID()] = star;
    m_bRecruitmentInProgress = market.flag(kRecruitingKey);
    return true;
}

bool MOXAllStarDataController::saveAllStarPlayersData() const {
    Array* players = toDictionaries(m_pool);
    // Stars without a price go into the same array as the pool, and `read` separates them again by
    // their price of 0. A pool of 30 and 5 unpriced stars are saved as 35 players.
    for (const auto& [id, star] : m_unpriced) players->add(star->toDictionary());
    FieldWriter market;
    market.field(kRecruitingKey, m_bRecruitmentInProgress)
        .field(kPlayersKey, players)
        .field(kSpecialPlayersKey, toDictionaries(m_specials));
    // A new tree, so the writer can make the text.
    if (saveNewTreeAsJson(market.dictionary(), FileName::kStarPlayerData)) return true;
    engine::log(
        "ERROR: MOXAllStarDataController::saveAllStarPlayersData failed to save the starPlayer data to the json file.");
    return false;
}

// The argument is not read: the whole market is saved, with whatever state the star already
// carries.
bool MOXAllStarDataController::playerOffended(AllStarPlayerData*) const {
    saveAllStarPlayersData();
    return true;
}

AllStarPlayerData* MOXAllStarDataController::getAllStarPlayerForID(const std::string& a_strId) const {
    const auto found = m_allStars.find(a_strId);
    return found == m_allStars.end() ? nullptr : found->second.get();
}

StarList MOXAllStarDataController::getPlayersListForAgentLevel(int a_iLevel, PlayerType a_eType) const {
    StarList stars;
    // A level outside 1 to `kTopLevel` gives an empty list.
    if (a_iLevel < 1 || a_iLevel > MOXUserStaffData::kTopLevel) return stars;
    std::ranges::copy_if(m_pool, std::back_inserter(stars), [&](const AllStarPlayerData* a_ptrStar) {
        // The level must match exactly: an agent of level 3 gets no stars of level 2 here, whereas
        // `getTotalPlayersAvailableAtLevel` would count them.
        return a_ptrStar->getPlayerAgentLevel() == a_iLevel && !a_ptrStar->getIsStarPlayerSignedByUser() &&
               (a_eType == PlayerType::Any || a_eType == stringToPlayerType(a_ptrStar->getPlayerLabel()));
    });
    return stars;
}

StarList MOXAllStarDataController::getAvailablePlayersListForAgentLevel(int a_iLevel, PlayerType a_eType) const {
    StarList stars = getPlayersListForAgentLevel(a_iLevel, a_eType);
    std::erase_if(stars, std::not_fn(&AllStarPlayerData::getCanRecruit));
    return stars;
}

StarList MOXAllStarDataController::getAgent5List() const {
    return getPlayersListForAgentLevel(MOXUserStaffData::kTopLevel, PlayerType::Any);
}

int MOXAllStarDataController::getTotalPlayersAvailableAtLevel(int a_iLevel) const {
    // Level 3 counts the stars of levels 0 to 3; a negative level is left out. Specials are not
    // counted, because they are outside the pool while on offer.
    return static_cast<int>(std::ranges::count_if(m_pool, [&](const AllStarPlayerData* a_ptrStar) {
        return a_ptrStar->getPlayerAgentLevel() >= 0 && a_ptrStar->getPlayerAgentLevel() <= a_iLevel;
    }));
}

void MOXAllStarDataController::sortAllStarsListByAskingPrice(StarList& a_stars) {
    std::ranges::stable_sort(a_stars, std::greater{}, &AllStarPlayerData::getPlayerPrice);
}

void MOXAllStarDataController::sortAllStarsListByAgentLevel(StarList& a_stars) {
    std::ranges::stable_sort(a_stars, std::greater{}, &AllStarPlayerData::getPlayerAgentLevel);
}

StarList MOXAllStarDataController::setupAndGetPlayersForReSign(const SingleSeasonStarList& a_contracts) {
    StarList stars = playersForReSign(a_contracts);
    for (const auto& star : stars) {
        // The contract is certain to be found, because `playersForReSign` keeps only stars that
        // have one.
        const SingleSeasonStar& contract = *findContract(a_contracts, *star);
        star->setupStarPlayerForReSigning(contract.price);
        star->setIsSignedForNextSeason(contract.reSigned);
    }
    return stars;
}

StarList MOXAllStarDataController::playersForReSign(const SingleSeasonStarList& a_contracts) const {
    StarList stars;
    // Walks the pool and not the contracts, so the result has the pool's order and leaves out a
    // star who is currently a special.
    for (const auto& star : m_pool)
        if (findContract(a_contracts, *star)) stars.push_back(star);
    return stars;
}

void MOXAllStarDataController::setupInitialStateForStarPlayers(const SingleSeasonStarList& a_contracts) {
    // Must come before the loop, so that the former specials are in the pool to be checked for
    // contracts.
    resetSpecialPlayersPool();
    StarList reSigned;
    for (const auto& star : m_pool) {
        star->resetPlayerForRecruitment();
        if (const SingleSeasonStar* contract = findContract(a_contracts, *star); contract && contract->reSigned)
            reSigned.push_back(star);
    }
    if (!m_fnBuyStarPlayer) return;
    // Buying waits until the loop over `m_pool` is done, since the callback runs code from outside
    // that could change the pool. The price of 0 charges nothing for a re-signing. With no
    // callback set, everyone is reset and nobody is bought.
    for (const auto& star : reSigned) m_fnBuyStarPlayer(star, 0, CurrencyTransactionType::PlainDeduction, "re-signed");
}

void MOXAllStarDataController::resetSpecialPlayersPool() {
    // The list is emptied as it is taken, so a second call finds nothing and adds no star to the
    // pool twice.
    for (const auto& star : std::exchange(m_specials, {})) returnToPool(*star);
}

void MOXAllStarDataController::setupSpecialPlayersList() {
    // A special player whom the user has signed for the coming match plays it: he keeps his place among the three,
    // and only the others are drawn again.
    const StarList previous = std::exchange(m_specials, {});
    // Starts with a null in each slot, and null means that the slot is to be drawn. If the first
    // of three specials is signed, this becomes {first, null, null}: he keeps slot 0, and the
    // other two return to the pool, where they may be drawn again.
    StarList signedForMatch(previous.size());
    for (std::size_t slot = 0; slot < previous.size(); ++slot) {
        if (previous[slot]->getIsStarPlayerSignedByUser())
            signedForMatch[slot] = previous[slot];
        else
            returnToPool(*previous[slot]);
    }
    const auto fill = [&](std::size_t a_iSlot, auto a_fnDraw) {
        if (a_iSlot < signedForMatch.size() && signedForMatch[a_iSlot]) {
            m_specials.push_back(signedForMatch[a_iSlot]);
            return true;
        }
        // A draw that finds nobody leaves no gap, so the list can end up with fewer than three.
        return a_fnDraw();
    };
    fill(0, [this] { return drawSpecialPlayer(PlayerType::Batter); });
    fill(1, [this] { return drawSpecialPlayer(PlayerType::Bowler); });
    // A batter is drawn only if there is no all-rounder to be had.
    fill(2, [this] { return drawSpecialPlayer(PlayerType::AllRounder) || drawSpecialPlayer(PlayerType::Batter); });
    // Slots beyond the three can only come from an older save; their signed players stay too.
    for (std::size_t slot = 3; slot < signedForMatch.size(); ++slot)
        if (signedForMatch[slot]) m_specials.push_back(signedForMatch[slot]);
    events().dispatch(EventName::kSpecialPlayersListUpdated);
}

void MOXAllStarDataController::returnToPool(AllStarPlayerData& a_star) {
    a_star.resetPlayerForRecruitment();
    m_pool.push_back(&a_star);
}

bool MOXAllStarDataController::drawSpecialPlayer(PlayerType a_eType) {
    // There is no agent level to draw at until the staff data has been set.
    if (!m_ptrUserStaff) return false;
    const StarList candidates = getAvailablePlayersListForAgentLevel(m_ptrUserStaff->getTeamAgentLevel(), a_eType);
    if (candidates.empty()) return false;
    m_specials.push_back(engine::random().pick(candidates));
    // The star is compared through `m_specials`, which the erase does not touch, so the reference
    // stays valid while the pool shifts.
    std::erase(m_pool, m_specials.back());
    return true;
}

void MOXAllStarDataController::staffMemberUpgraded(Object* a_ptrTag) {
    // Only the agent's level affects the draw, so upgrades of other staff are ignored; -1 is the
    // value for a tag that holds no number.
    if (!m_ptrUserStaff || unbox<int>(a_ptrTag, -1) != static_cast<int>(StaffMemberTag::Agent)) return;
    setupSpecialPlayersList();
    // Saved after the new draw, so that a restart brings back the same offer.
    saveAllStarPlayersData();
}

void MOXAllStarDataController::performAIRecruitment(MOXStaticGameDataController* a_ptrLeague,
                                                    const std::string& a_strUserDivisionId,
                                                    const std::string& a_strUserDivisionLogo,
                                                    const TeamList& a_activeTeams,
                                                    const std::function<void(AllStarPlayerData*)>& a_fnAddToPool) {
    if (!a_ptrLeague) return;
    // Sorts the pool itself, so its new order is also the one saved next. The stars are then
    // handed out from a filtered copy.
    sortAllStarsListByAgentLevel(m_pool);
    StarList unsignedStars = m_pool;
    std::erase_if(unsignedStars, std::mem_fn(&AllStarPlayerData::getIsStarPlayerSignedByUser));
    // Runs on through all teams and divisions without going back, so each star is given out at
    // most once.
    auto next = unsignedStars.begin();

    const auto joinSquad = [&](const AllStarPlayerData& a_star, CTeamData& a_team) {
        // A separate object built from the star's record, so the squad's season stats are not set
        // up on the star in the market.
        auto* copy = AllStarPlayerData::create(a_star.toDictionary());
        a_team.addPlayerToAITeam(copy);
        copy->setupSeasonStatsObject(a_strUserDivisionId, a_strUserDivisionLogo, a_team.getDisplayName());
        if (a_fnAddToPool) a_fnAddToPool(copy);
    };

    const FieldReader parameters(parseJSONFileAsDict(FileName::kDivisionDataParameters));
    const std::vector<std::string> ladder = a_ptrLeague->getDivisionIDsList();
    // The list is walked backwards so that the top division picks first.
    for (const std::string& id : ladder | std::views::reverse) {
        // A division without this setting gets no stars.
        const int starsPerTeam = FieldReader(parameters.dictionary(id.c_str())).count("star_players", 0);
        const bool isUserDivision = id == a_strUserDivisionId;
        for (CTeamData* team : isUserDivision ? a_activeTeams : a_ptrLeague->getTeamsPlayingInDivision(id)) {
            // With 2 stars per team and 5 left, three teams get 2, 2 and 1, and the divisions
            // after them get none.
            for (int count = 0; count < starsPerTeam && next != unsignedStars.end(); ++count, ++next) {
                (*next)->addPlayerToAITeam(team);
                // Follows `addPlayerToAITeam`, so the copy is made from the star as that call left
                // him.
                if (isUserDivision) joinSquad(**next, *team);
            }
        }
    }
}
