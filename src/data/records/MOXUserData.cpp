/*
 * Builds the user's profile from a saved dictionary and writes it back, with the wallet and the
 * staff included on saving but handed in ready-made on loading. Plain values go through one shared
 * binding; the captain, past seasons, star contracts and other nested parts are handled one by
 * one. A missing captain or season list refuses the whole profile, while star entries without an
 * id are skipped. At the change of season the captain's figures are filed among the past seasons,
 * and star contracts last only as long as they are renewed.
 */
#include "data/records/MOXUserData.h"

#include <algorithm>

#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/RecordFields.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/support/ErrorReport.h"

using namespace engine;

namespace {

// The keys down to `kStarPriceKey` are each used both for reading and for writing. Changing one
// cuts existing saves off from their data.
constexpr const char* kCaptainKey = "captain";
constexpr const char* kSeasonsKey = "season_stats";
constexpr const char* kStarsKey = "single_season_star_players";
constexpr const char* kSpecialPlayersKey = "special_player_ids";
constexpr const char* kScreensKey = "screens";
constexpr const char* kLastResultKey = "last_division_result";
constexpr const char* kBatPopupKey = "new_bat_popup_state";

constexpr const char* kStarIdKey = "player_id";
constexpr const char* kStarReSignedKey = "player_re_signed";
constexpr const char* kStarPriceKey = "player_price";

// Returns false in every case, so that `initialize` can report the cause and leave in a single
// statement.
bool failToInitialize(const char* a_strCause) {
    engine::log("%s", a_strCause);
    logCrashHandledEvent("MOXUserData::initialize", a_strCause);
    return false;
}

/// A league win is saved as -1, and so comes back as no change.
int toSavedResult(DivisionResult a_eResult) {
    return a_eResult == DivisionResult::LeagueWon ? -1 : static_cast<int>(a_eResult);
}

// Only a promotion or a relegation survives loading. Any other number, including the -1 of a
// league win or a value outside the enumeration, becomes `NotChanged`, so no invalid result gets
// into the profile.
DivisionResult fromSavedResult(int a_iSaved) {
    const auto result = static_cast<DivisionResult>(a_iSaved);
    const bool moved = result == DivisionResult::Promoted || result == DivisionResult::Relegated;
    return moved ? result : DivisionResult::NotChanged;
}

Array* writeSingleSeasonStars(const SingleSeasonStarList& a_stars) {
    Array* entries = Array::create();
    for (const SingleSeasonStar& star : a_stars) {
        FieldWriter entry;
        entry.field(kStarIdKey, star.playerId).field(kStarReSignedKey, star.reSigned);
        // The price is left out when it is 0, the value that stands for no agreed price.
        if (star.price != 0) entry.field(kStarPriceKey, star.price);
        entries->add(entry.dictionary());
    }
    return entries;
}

} // namespace

// Only the user's and the team's id are required. Other fields may be absent, as in a save made
// before they were added, and then the member keeps the value it had before the call.
void MOXUserData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.required("user_id", a_self.m_strUserId);
    a_fields.required("team_id", a_self.m_strTeamId);
    a_fields.field("current_division_id", a_self.m_strDivisionId);
    a_fields.field("current_division_logo", a_self.m_strDivisionLogo);
    a_fields.field("current_division_level", a_self.m_iDivisionLevel, MOXDivisionData::kRungs);
    a_fields.field("pool_matches_played", a_self.m_iPoolMatchesPlayed);
    a_fields.field("timestamp_local_dailyreward", a_self.m_iDailyRewardTime);
    a_fields.field("timestamp_dailyReward_reminder", a_self.m_iDailyReminderTime);
    // The counter starts at -1, so it needs the signed form to be saved and read back.
    a_fields.signedField("dailyreward_days_counter", a_self.m_iDailyRewardDays);
    a_fields.field("pending_daily_reward", a_self.m_bPendingDailyReward);
    a_fields.field("time_played", a_self.m_iTimePlayed);
    a_fields.field("rating_prompts_shown_1", a_self.m_bFirstRatingPromptShown);
    a_fields.field("rating_prompts_shown_2", a_self.m_bSecondRatingPromptShown);
    a_fields.field("rating_prompts_shown_3", a_self.m_bThirdRatingPromptShown);
    a_fields.field("has_user_rated_app", a_self.m_bRated);
    a_fields.signedField("achievements_flag", a_self.m_iAchievementFlags);
    a_fields.field("bat_item_id", a_self.m_strBatItemId);
    a_fields.field("bat_type_id", a_self.m_strBatTypeId);
    a_fields.field("bat_wallet_address", a_self.m_strBatWalletAddress);
    a_fields.field("bat_name", a_self.m_strBatName);
    a_fields.field("runsHit", a_self.m_batStats.runs);
    a_fields.field("ballsFaced", a_self.m_batStats.balls);
    a_fields.field("sixesHit", a_self.m_batStats.sixes);
    a_fields.field("foursHit", a_self.m_batStats.fours);
    a_fields.field("lastUsed", a_self.m_batStats.lastUsed);
    a_fields.field("engage_request_fired", a_self.m_bEngageRequestFired);
}

// Hands out a profile only when it loaded completely; a half-filled one is not returned.
MOXUserData* MOXUserData::create(const Dictionary* a_ptrInfo, MOXUserCurrencyData* a_ptrWallet,
                                 MOXUserStaffData* a_ptrStaff) {
    auto* profile = make<MOXUserData>();
    return profile->initialize(a_ptrInfo, a_ptrWallet, a_ptrStaff) ? profile : nullptr;
}

// Meant to run once on a new profile, because past seasons and star contracts are appended to
// their lists. The staff may be null, but the wallet may not, since `toDictionary` uses it without
// a check.
bool MOXUserData::initialize(const Dictionary* a_ptrInfo, MOXUserCurrencyData* a_ptrWallet,
                             MOXUserStaffData* a_ptrStaff) {
    if (!a_ptrInfo || !a_ptrWallet)
        return failToInitialize("ERROR: Invalid input argument(s) passed to MOXUserData::initialize");
    m_ptrWallet = a_ptrWallet;
    m_ptrStaff = a_ptrStaff;
    // Both clocks start at the present before the fields are read, so a profile without saved
    // times counts from now. Done after the binding, this would overwrite the saved times.
    m_iDailyRewardTime = m_iDailyReminderTime = engine::clock().seconds();

    FieldReader reader(a_ptrInfo);
    bindFields(*this, reader);
    if (!reader.isComplete())
        return failToInitialize("ERROR: MOXUserData::initialize failed to parse the user id and/or user team's id");
    m_eLastDivisionResult = fromSavedResult(reader.number(kLastResultKey));
    m_eBatPopupState = static_cast<BatPopupState>(reader.count(kBatPopupKey, 0));
    m_ptrScreens = reader.dictionary(kScreensKey);
    // A profile without this section gets an empty one, which keeps the promise that
    // `getUserScreensInfo` is never null.
    if (!m_ptrScreens) m_ptrScreens = Dictionary::create();

    // `toDictionary` and `resetDivisionStats` use the captain without a check, so a profile
    // without one must not get past this point.
    m_ptrCaptain = CPlayerData::create(reader.dictionary(kCaptainKey));
    if (!m_ptrCaptain)
        return failToInitialize("ERROR: MOXUserData::initialize failed to parse and create the user's captain");
    readSingleSeasonStars(reader.array(kStarsKey));
    if (!readPastSeasons(reader.array(kSeasonsKey)))
        return failToInitialize("ERROR: Failed to parse season stats data in MOXUserData::initialize");
    auto specialPlayerIds = reader.texts(kSpecialPlayersKey);
    if (!specialPlayerIds)
        return failToInitialize("ERROR: Failed to parse special player data in MOXUserData::initialize");
    m_specialPlayerIds = std::move(*specialPlayerIds);
    return true;
}

// One unreadable season fails the whole list. Skipping it would renumber the rest, as the current
// season's number is the count of past seasons plus one.
bool MOXUserData::readPastSeasons(const Array* a_ptrSeasons) {
    for (const Dictionary* info : dictionariesIn(a_ptrSeasons)) {
        SeasonStatsModel* season = SeasonStatsModel::create(info);
        if (!season) return false;
        m_pastSeasons.emplace_back(season);
    }
    // An empty list is valid and means the first season is being played; a missing list is an
    // error.
    return a_ptrSeasons != nullptr;
}

void MOXUserData::readSingleSeasonStars(const Array* a_ptrStars) {
    for (const Dictionary* info : dictionariesIn(a_ptrStars)) {
        const FieldReader entry(info);
        // An entry without a player id could not be found again by the methods that renew a
        // contract, so it is dropped and the rest still load.
        if (!entry.has(kStarIdKey)) continue;
        m_singleSeasonStars.push_back(
            {entry.text(kStarIdKey), entry.count(kStarPriceKey, 0), entry.flag(kStarReSignedKey)});
    }
}

// The nested parts are converted afresh on each call, so the result shows the wallet and the staff
// as they are at that moment. `initialize` does not read those two sections; the caller has to
// build both objects before creating the profile.
Dictionary* MOXUserData::toDictionary() const {
    FieldWriter writer;
    bindFields(*this, writer);
    // The signed form is needed here because a league win is written as -1.
    writer.signedField(kLastResultKey, toSavedResult(m_eLastDivisionResult));
    writer.field(kBatPopupKey, static_cast<int>(m_eBatPopupState));
    writer.field(kCaptainKey, m_ptrCaptain->toDictionary());
    writer.field(kSeasonsKey, toDictionaries(m_pastSeasons));
    writer.field(kStarsKey, writeSingleSeasonStars(m_singleSeasonStars));
    writer.field(kSpecialPlayersKey, m_specialPlayerIds);
    writer.field(kScreensKey, m_ptrScreens.get());
    writer.field(kCurrencyKey, m_ptrWallet->toDictionary());
    if (m_ptrStaff) writer.field(kStaffKey, m_ptrStaff->toDictionary());
    return writer.dictionary();
}

// Both checks come before the first change, so a false return leaves the profile as it was. Star
// contracts and special players are not touched; they have methods of their own.
bool MOXUserData::resetDivisionStats(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                     int a_iLevel, const MOXPostDivisionData* a_ptrPostDivision) {
    if (a_strDivisionId.empty() || a_strDivisionLogo.empty() || !a_ptrPostDivision) {
        engine::log("ERROR : Invalid argument(s) passed to MOXUserData::resetDivisionStats");
        return false;
    }
    SeasonStatsModel* season = m_ptrCaptain->getPlayerStatsForDivision();
    if (!season) {
        engine::log("ERROR : Failed to find user captain's stats in MOXUserData::resetDivisionStats");
        return false;
    }
    // The season is filed while the captain still has it, and only then are his figures cleared.
    // This also advances the season number: with two seasons filed the third is being played, and
    // after this line it is the fourth.
    m_pastSeasons.emplace_back(season);
    m_ptrCaptain->clearSeasonStats();
    m_iPoolMatchesPlayed = 0;
    m_strDivisionId = a_strDivisionId;
    m_strDivisionLogo = a_strDivisionLogo;
    m_iDivisionLevel = a_iLevel;
    // A league win is kept as such until the profile is saved and loaded again; from then on it
    // reads as no change.
    m_eLastDivisionResult = a_ptrPostDivision->getDivisionResult();
    return true;
}

// A player has at most one entry made here, found by his id. Being marked as renewed carries him
// through the next `recruitmentCompleted`.
void MOXUserData::addSingleSeasonStarPlayer(const AllStarPlayerData* a_ptrStar, int a_iPrice) {
    if (!a_ptrStar) return;
    auto entry = std::ranges::find(m_singleSeasonStars, a_ptrStar->getPlayerID(), &SingleSeasonStar::playerId);
    // The iterator is taken from `insert` because growing the list may move its elements and leave
    // the earlier iterator dangling.
    if (entry == m_singleSeasonStars.end()) entry = m_singleSeasonStars.insert(entry, {a_ptrStar->getPlayerID()});
    entry->reSigned = true;
    if (a_iPrice != 0) entry->price = a_iPrice;
}

// Only marks the contract, so the agreed price stays.
bool MOXUserData::reSignSingleSeasonStarPlayer(const std::string& a_strPlayerId) {
    const auto entry = std::ranges::find(m_singleSeasonStars, a_strPlayerId, &SingleSeasonStar::playerId);
    if (entry == m_singleSeasonStars.end()) return false;
    entry->reSigned = true;
    return true;
}

// The erase must come first, since clearing the marks before it would end every contract. If A was
// renewed and B was not, A stays with its mark cleared and B goes. A has to be renewed again
// before the next call or it goes too.
void MOXUserData::recruitmentCompleted() {
    std::erase_if(m_singleSeasonStars, [](const SingleSeasonStar& a_star) { return !a_star.reSigned; });
    for (SingleSeasonStar& star : m_singleSeasonStars) star.reSigned = false;
}

// A null star is ignored. The ids collect here until `allSpecialPlayersRemovedFromTeam` or
// `abandonSeason` clears them all at once.
void MOXUserData::specialPlayerAddedToTeam(const AllStarPlayerData* a_ptrStar) {
    if (a_ptrStar) m_specialPlayerIds.push_back(a_ptrStar->getPlayerID());
}
