/*
 * Decides which upsell to put before the player: a store bundle, a captain's skill, a staff member
 * or a star player. Each check looks for a candidate that fits the wallet and was not shown
 * before, and hands it to makeOffer(), which keeps the model, notes the time and records the offer
 * on disk. That record is loaded in the constructor, so offers are not repeated after a restart.
 * Star players come from setStarPlayerPoolList(), which has to run before they can be offered.
 */
#include "data/economy/MOXUpsellDataController.h"

#include "data/records/RecordLists.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

constexpr int kSecondsBetweenOffers = 300;
// Saved as the bundle of every star player entry and compared when it is read back; with another
// text the entries already on disk would no longer match.
constexpr const char* kStarPlayerOffer = "star_player";
constexpr const char* kMaxSkillKey = "max_skill";

constexpr const char* kBundleKey = "upsell_bundle";
constexpr const char* kLevelKey = "level";
constexpr const char* kPlayerKey = "player_data";

/// The cheapest. Dollars are easier to come by than tokens, so any price in dollars comes first.
MOXStaffModel* getStaffMemberModelBasedOnPriority(const std::vector<MOXStaffModel*>& a_candidates) {
    // Pairs compare by their first part, and false sorts before true, so a member at 900 dollars
    // comes before one at 5 tokens. Equal pairs keep the earlier candidate. The list must not be
    // empty, which the caller checks.
    return std::ranges::min(a_candidates, {}, [](const MOXStaffModel* a_ptrMember) {
        return std::pair{a_ptrMember->getCurrencyType() != currency_type::ZeltoDollars, a_ptrMember->getPrice()};
    });
}

} // namespace

MOXUpsellDataController::MOXUpsellDataController(MOXUserCurrencyData* a_ptrWallet, MOXCurrencyData* a_ptrCurrencyData,
                                                 Dictionary* a_ptrSkillPoints)
    : m_ptrWallet(a_ptrWallet), m_ptrCurrencyData(a_ptrCurrencyData), m_ptrSkillPoints(a_ptrSkillPoints) {
    loadShownOffers();
    inititalizeUpsellData();
}

void MOXUpsellDataController::inititalizeUpsellData() {
    // Without these two no store offers are loaded, and the loop in checkIAPUpsellAvailability(),
    // which uses both unchecked, has nothing to visit.
    if (!m_ptrWallet || !m_ptrCurrencyData) return;
    const std::string remote = FirebaseRemoteConfig::getInstance()->getUpsellData();
    engine::log("%s", remote.empty() ? "DEBUG: Using local upsell data" : "DEBUG: Using remote config upsell data");
    const Array* table =
        remote.empty() ? parseJSONFileAsArray(FileName::kUpsellData, "") : convertJsonStringToArray(remote);
    if (!table)
        engine::log("FATAL ERROR: Failed to parse upsellData.json in MOXUpsellDataController::inititalizeUpsellData");
    m_storeOffers = readRecordsSkippingFailures<MOXIAPUpsellData>(table);
}

void MOXUpsellDataController::loadShownOffers() {
    // No file simply means that no offer has been recorded yet, so it is not reported as damage.
    if (!doesFileExist(FileName::kUpsellActiveData, true, true)) return;
    const Array* entries = parseJSONFileAsArray(FileName::kUpsellActiveData, FileName::kUpsellActiveData);
    if (!entries) setDamagedSaveAside(FileName::kUpsellActiveData);
    for (const Dictionary* entry : dictionariesIn(entries)) {
        const FieldReader fields(entry);
        // An entry without a bundle could not be matched to any offer, so it is dropped and is
        // gone from the file at the next save.
        if (fields.has(kBundleKey))
            m_shownOffers.push_back({fields.text(kBundleKey), fields.count(kLevelKey), fields.text(kPlayerKey)});
    }
}

bool MOXUpsellDataController::saveActiveDataToJson() const {
    auto* entries = Array::create();
    for (const ShownOffer& offer : m_shownOffers) {
        FieldWriter fields;
        fields.field(kBundleKey, offer.bundle);
        // A negative level and an empty player id mean that the offer has none, and their keys are
        // left out.
        if (offer.level >= 0) fields.field(kLevelKey, offer.level);
        if (!offer.playerId.empty()) fields.field(kPlayerKey, offer.playerId);
        entries->add(fields.dictionary());
    }
    return saveAsJson(entries, FileName::kUpsellActiveData);
}

void MOXUpsellDataController::setStarPlayerPoolList(const StarList& a_specialPlayers) {
    m_starsDearestFirst = a_specialPlayers;
    // Puts the highest price first, so that the search offers the dearest star the player can
    // afford. Being stable, it keeps stars of equal price in the order given.
    std::ranges::stable_sort(m_starsDearestFirst, std::greater{}, &AllStarPlayerData::getSpecialPlayerPrice);
    if (m_starsDearestFirst.empty())
        engine::log(
            "ERROR: failed to copy Elements from special players pool to orderedStarPlayerList in "
            "UpsellDataController");
}

bool MOXUpsellDataController::canShowUpsell() const {
    // The first offer has no wait before it. After one at second 1000, the next can come from
    // second 1300 on.
    return !m_lastOfferTime || engine::clock().seconds() - *m_lastOfferTime >= kSecondsBetweenOffers;
}

bool MOXUpsellDataController::checkIAPUpsellAvailability(int a_iDivisionNumber) {
    if (!canShowUpsell() || !KZ::Helper::getInstance()->isInternetConnected()) return false;
    for (MOXIAPUpsellData* offer : m_storeOffers) {
        const ShownOffer entry{offer->getIAPUpsellTitle()};
        // With a token threshold of 50, a player holding 49 qualifies and one holding 50 does not.
        // With a division threshold of 3, divisions 1 to 3 qualify and 4 does not.
        if (m_ptrWallet->getAvailableZeltoTokens() >= offer->getIAPUpsellTokensThreshold() ||
            a_iDivisionNumber > offer->getIAPUpsellDivThreshold() || checkIfUpsellIsAlreadyShown(entry))
            continue;
        // An offer whose regular bundle is not found is passed over, and the search goes on with
        // the next one in the table.
        if (auto* bundle = m_ptrCurrencyData->getZeltoTokensBundleWithID(offer->getIAPUpsellSiblingBundleID()))
            return makeOffer(MOXUpsellModel::create(bundle, offer), entry);
    }
    return false;
}

bool MOXUpsellDataController::checkCaptainSkillUpsellAvailability(CPlayerData* a_ptrCaptain) {
    if (!a_ptrCaptain || !m_ptrWallet || !canShowUpsell()) return false;
    const std::tuple<PlayerSkillType, const char*, int> skills[] = {
        {PlayerSkillType::Batting, "bat_skill", a_ptrCaptain->getBattingSkill()},
        {PlayerSkillType::Bowling, "bowl_skill", a_ptrCaptain->getBowlingSkill()},
        {PlayerSkillType::Fielding, "field_skill", a_ptrCaptain->getFieldingSkill()},
    };
    for (const auto& [skill, name, level] : skills) {
        const int cost = getSkillUpgradeCost(level);
        // The level offered is part of the entry, so each step of a skill is offered once: turning
        // down batting level 5 does not rule out level 6 later.
        const ShownOffer entry{name, level + 1};
        // A cost of 0 means that the skill is at its maximum or has no listed price, so it is not
        // offered. Otherwise the first affordable skill wins, in the order of the table above.
        if (cost > 0 && m_ptrWallet->canAfford(currency_type::ZeltoTokens, cost) && !checkIfUpsellIsAlreadyShown(entry))
            return makeOffer(MOXUpsellModel::create(a_ptrCaptain, skill, cost, maxSkillLevel()), entry);
    }
    return false;
}

bool MOXUpsellDataController::checkStaffUpsellAvailability(bool a_bIncludeAgent) {
    if (!m_ptrStaff || !m_ptrWallet || !canShowUpsell()) return false;
    std::vector candidates{m_ptrStaff->getNextBattingCoach(), m_ptrStaff->getNextBowlingCoach(),
                           m_ptrStaff->getNextFieldingCoach(), a_bIncludeAgent ? m_ptrStaff->getNextAgent() : nullptr};
    // Also removes null candidates, among them the agent when a_bIncludeAgent is false, so the
    // code below can use each pointer unchecked.
    std::erase_if(candidates, [this](auto* a_ptrMember) { return !checkStaffMemberUnlockConditions(a_ptrMember); });
    if (candidates.empty()) return false;

    MOXStaffModel* cheapest = getStaffMemberModelBasedOnPriority(candidates);
    engine::log("Staff Member Level Number %d", cheapest->getLevel());
    return makeOffer(MOXUpsellModel::create(cheapest), {cheapest->getImage(), cheapest->getLevel()});
}

bool MOXUpsellDataController::checkStaffMemberUnlockConditions(const MOXStaffModel* a_ptrMember) const {
    return a_ptrMember && m_ptrWallet->canAfford(a_ptrMember->getCurrencyType(), a_ptrMember->getPrice()) &&
           !checkIfUpsellIsAlreadyShown({a_ptrMember->getImage(), a_ptrMember->getLevel()});
}

bool MOXUpsellDataController::checkStarPlayerUpsellAvailability() {
    if (!m_ptrWallet) return false;
    for (AllStarPlayerData* star : m_starsDearestFirst) {
        const ShownOffer entry{.bundle = kStarPlayerOffer, .playerId = star->getPlayerID()};
        if (!star->getIsStarPlayerSignedByUser() && !checkIfUpsellIsAlreadyShown(entry) &&
            m_ptrWallet->canAfford(currency_type::ZeltoDollars, star->getSpecialPlayerPrice()))
            return makeOffer(MOXUpsellModel::create(star), entry);
    }
    return false;
}

bool MOXUpsellDataController::checkIfUpsellIsAlreadyShown(const ShownOffer& a_offer) const {
    const bool byPlayer = !a_offer.playerId.empty();
    for (const ShownOffer& shown : m_shownOffers) {
        // The warning below changes nothing in the result; only an equal entry counts as shown,
        // and the scan goes on after a mismatch.
        if (shown == a_offer) return true;
        // An offer of a player kept with a level, or the other way round, was written by something else.
        const bool otherKeyOnly = byPlayer ? shown.playerId.empty() && shown.level >= 0
                                           : a_offer.level >= 0 && !shown.playerId.empty() && shown.level < 0;
        if (shown.bundle == a_offer.bundle && otherKeyOnly)
            engine::log("WARNING: corresponding entry not found in ActiveUpsellJson.json for key: %s",
                        byPlayer ? kPlayerKey : kLevelKey);
    }
    return false;
}

// The offer counts as shown from here on, whether or not the player takes it. Callers pass on the
// true returned here as their own answer.
bool MOXUpsellDataController::makeOffer(MOXUpsellModel* a_ptrModel, const ShownOffer& a_offer) {
    m_ptrModel = a_ptrModel;
    m_lastOfferTime = engine::clock().seconds();
    addUpsellDictToActiveArray(a_offer);
    saveActiveDataToJson();
    return true;
}

std::string MOXUpsellDataController::getSiblingBundleIDForUpsellID(const std::string& a_strProductId) const {
    const auto offer = std::ranges::find(m_storeOffers, a_strProductId, &MOXIAPUpsellData::getIAPUpsellProductID);
    // An id that belongs to no offer comes back unchanged, so a regular bundle's own id can be
    // passed in as well.
    return offer == m_storeOffers.end() ? a_strProductId : (*offer)->getIAPUpsellSiblingBundleID();
}

int MOXUpsellDataController::maxSkillLevel() const {
    return FieldReader(m_ptrSkillPoints).count(kMaxSkillKey, 0);
}

int MOXUpsellDataController::getSkillUpgradeCost(int a_iCurrentLevel) const {
    if (a_iCurrentLevel >= maxSkillLevel()) return 0;
    // The table is keyed by the level to be reached: going from 4 to 5 reads the key "5". A
    // missing key gives 0, which the caller takes as no offer.
    return FieldReader(m_ptrSkillPoints).count(std::to_string(a_iCurrentLevel + 1).c_str(), 0);
}

std::vector<std::string> MOXUpsellDataController::getStarPlayerIDsForEntriesInActiveUpsell() const {
    std::vector<std::string> ids;
    for (const ShownOffer& offer : m_shownOffers)
        if (offer.bundle == kStarPlayerOffer) ids.push_back(offer.playerId);
    return ids;
}

void MOXUpsellDataController::resetStarPlayerEntriesInActiveUpsellData(const std::string& a_strPlayerId) {
    // Finds the first star entry of the given player, or the first of any player when the id is
    // empty, and at most that one is removed. Once it is gone, that star can be offered again.
    const auto entry = std::ranges::find_if(m_shownOffers, [&](const ShownOffer& a_offer) {
        return a_offer.bundle == kStarPlayerOffer && (a_strPlayerId.empty() || a_offer.playerId == a_strPlayerId);
    });
    if (entry != m_shownOffers.end()) {
        engine::log("removed %s from activeUpsellJson", entry->playerId.c_str());
        m_shownOffers.erase(entry);
    }
    saveActiveDataToJson();
}
