/*
 * Loads a division from a dictionary, writes it back, and edits its list of team ids. Identity and
 * rules each pass through a shared binding function, run with a reader when loading and with a
 * writer when saving, so both directions use the same keys. The division's id has to be read
 * first, because the entry in the parameter table is found under it. Loading answers false when a
 * required field is missing or a limit is broken; the team edits only change the list in memory.
 */
#include "data/records/MOXDivisionData.h"

#include <algorithm>

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

constexpr const char* kTeamsKey = "teams";

// Far beyond any real table. They keep a damaged one from drawing up, or playing, a season without end.
constexpr int kMostRoundRobins = 100;
constexpr int kMostOvers = 100;

} // namespace

// The object's type is a template parameter, so one list of fields serves both the mutable object
// in `init` and the const one in `toDictionary`. A field added here is loaded and saved together.
void MOXDivisionData::bindIdentity(auto& a_self, auto& a_fields) {
    a_fields.required("division_id", a_self.m_strId);
    a_fields.required("division_image", a_self.m_strImage);
    a_fields.required("division_level", a_self.m_iLevel, kRungs);
    a_fields.required("division_name", a_self.m_iName, kRungs);
}

// Separate from the identity, so that `initializeMutableDivsionParams` can load the rules from a
// table entry that need not hold the name, the badge or the teams.
void MOXDivisionData::bindRules(auto& a_self, auto& a_fields) {
    a_fields.required("star_players", a_self.m_iStarPlayers);
    a_fields.required("overs", a_self.m_iOvers);
    a_fields.required("matches_per_team", a_self.m_iMatchesPerTeam);
    a_fields.required("finals", a_self.m_iFinalStages);
    a_fields.required("relegation", a_self.m_iRelegationStages);
}

MOXDivisionData* MOXDivisionData::create(const Dictionary* a_ptrInfo, const Dictionary* a_ptrParameters) {
    return makeInitialised<MOXDivisionData>(a_ptrInfo, a_ptrParameters);
}

bool MOXDivisionData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to MOXDivisionData::init");
        return false;
    }
    FieldReader reader(a_ptrInfo);
    bindIdentity(*this, reader);
    // When no list can be read, an empty one stands in, and the check below refuses it. A missing
    // list and a list without teams therefore fail alike.
    m_teamIds = reader.texts(kTeamsKey).value_or(std::vector<std::string>());
    return reader.isComplete() && !m_teamIds.empty();
}

bool MOXDivisionData::init(const Dictionary* a_ptrInfo, const Dictionary* a_ptrParameters) {
    if (!a_ptrInfo || !a_ptrParameters) {
        engine::log("ERROR: Invalid input argument(s) passed to MOXDivisionData::parseDivisionDataInfo");
        return false;
    }
    // The order matters: `init` fills in `m_strId`, which the price lookup below needs. The rules
    // come from the division's own dictionary and only the prices from the table, so a changed
    // table alters this division's prices but not its rules.
    if (!init(a_ptrInfo) || !readRules(a_ptrInfo)) return false;
    if (readPrices(a_ptrParameters->dictionary(m_strId))) return true;
    engine::log(
        "ERROR: MOXDivisionData::parseDivisionDataInfo failed to get the division params for the current division.");
    return false;
}

// Takes both rules and prices from the table entry, unlike the two-argument `init`. The division
// must already be loaded, since the entry is looked up by `m_strId`.
bool MOXDivisionData::initializeMutableDivsionParams(const Dictionary* a_ptrParameters) {
    if (!a_ptrParameters) {
        engine::log("ERROR: Invalid input parameter passed to MOXDivisionData::setMutableDivsionParamValuesFromDict.");
        return false;
    }
    const Dictionary* entry = a_ptrParameters->dictionary(m_strId);
    if (!entry) {
        engine::log(
            "ERROR: MOXDivisionData::initializeMutableDivsionParams failed to find the division against \"%s\".",
            m_strId.c_str());
        return false;
    }
    return readRules(entry) && readPrices(entry);
}

bool MOXDivisionData::readRules(const Dictionary* a_ptrRules) {
    FieldReader reader(a_ptrRules);
    bindRules(*this, reader);
    // The limits are checked after the members are filled, so a refused division keeps the values
    // it read. 100 round robins pass and 101 do not; overs must lie between 1 and 100.
    return reader.isComplete() && m_iMatchesPerTeam <= kMostRoundRobins && m_iOvers > 0 && m_iOvers <= kMostOvers;
}

bool MOXDivisionData::readPrices(const Dictionary* a_ptrPrices) {
    FieldReader reader(a_ptrPrices);
    reader.required("rematch_cost_group", m_iRematchCostGroup);
    reader.required("rematch_cost_semi", m_iRematchCostSemi);
    reader.required("rematch_cost_final", m_iRematchCostFinal);
    reader.required("owner_offer", m_iOwnerOffer);
    return reader.isComplete();
}

Dictionary* MOXDivisionData::toDictionary() const {
    FieldWriter writer;
    bindIdentity(*this, writer);
    bindRules(*this, writer);
    return writer.field(kTeamsKey, m_teamIds).dictionary();
}

bool MOXDivisionData::hasTeam(const std::string& a_strTeamId) const {
    return std::ranges::find(m_teamIds, a_strTeamId) != m_teamIds.end();
}

// New teams join at the end of the list, while `removeRandomTeamFromDivision` takes from the
// front.
bool MOXDivisionData::addTeamToDivision(const std::string& a_strTeamId) {
    if (hasTeam(a_strTeamId)) {
        engine::log("FATAL ERROR: Trying to add a team in a division data where it already exists!");
        return false;
    }
    m_teamIds.push_back(a_strTeamId);
    return true;
}

bool MOXDivisionData::removeTeamFromDivision(const std::string& a_strTeamId) {
    // The id is copied because the caller may pass a reference to an element of this very list.
    // `std::erase` moves elements while it compares, which would change the id being looked for
    // halfway through.
    if (std::erase(m_teamIds, std::string(a_strTeamId)) > 0) return true;
    engine::log("FATAL ERROR: Trying to remove a team in a division data where it doesn't exists!");
    return false;
}

// The new team keeps the old one's position. An id that is not in the list changes nothing and,
// unlike in the add and remove methods, is not logged.
void MOXDivisionData::replaceTeam(const std::string& a_strOldId, const std::string& a_strNewId) {
    std::ranges::replace(m_teamIds, a_strOldId, a_strNewId);
}

std::string MOXDivisionData::removeRandomTeamFromDivision() {
    if (m_teamIds.empty()) return {};
    // The text is moved out before its element is erased. With A, B, C in the list this returns A
    // and leaves B, C.
    std::string first = std::move(m_teamIds.front());
    m_teamIds.erase(m_teamIds.begin());
    return first;
}
