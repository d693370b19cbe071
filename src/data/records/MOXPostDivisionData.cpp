/*
 * Keeps the outcome of a season and turns it into a dictionary and back, with the two results
 * stored as words rather than numbers. The final table is held as copies, and next season's teams
 * are compared with it by id to find newcomers. The user's team id ties the parts together: it
 * filters next season's list and marks the user's place in the table, so it has to be set before
 * either is used. When the user changes teams, the id, the result and the table are changed
 * together.
 */
#include "data/records/MOXPostDivisionData.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/records/RecordFields.h"

using namespace engine;

namespace {

constexpr const char* kDivisionResultKey = "division_result";
constexpr const char* kSeasonResultKey = "user_season_result";
constexpr const char* kTeamsKey = "teams_array_previous_division";

// By the enumerations' values. A word that is not listed reads as the last.
constexpr std::array<std::string_view, 4> kDivisionResults{"league_won", "promoted", "relegated", "not_changed"};
constexpr std::array<std::string_view, 6> kSeasonResults{"champions",  "runners-up", "semi-finals",
                                                         "relegation", "relegated",  "invalid-season-result"};

// The enumeration's value is the index of its word: 1 gives "promoted" in the division list. A
// value outside the list gives an empty string; a negative one becomes a huge index and ends the
// same way.
std::string toWord(const auto& a_words, auto a_eValue) {
    const auto index = static_cast<std::size_t>(a_eValue);
    return index < a_words.size() ? std::string(a_words[index]) : std::string();
}

// The search stops one short of the end, so a failed search yields the position of the last word,
// not one past it. "relegated" gives 2 in the division list, and an unknown word gives 3, the same
// as "not_changed". The last word of each list must therefore stay its fallback.
template <class Enum>
Enum fromWord(const auto& a_words, std::string_view a_strWord) {
    return static_cast<Enum>(std::find(a_words.begin(), a_words.end() - 1, a_strWord) - a_words.begin());
}

} // namespace

// The two teams that moved are optional, because a season may end without one. The other three
// fields are required for a record to load.
void MOXPostDivisionData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.field("promoted_team_id", a_self.m_strPromotedTeamId);
    a_fields.field("relegated_team_id", a_self.m_strRelegatedTeamId);
    a_fields.required("user_team_id", a_self.m_strUserTeamId);
    a_fields.required("current_division_id", a_self.m_iDivisionNumber);
    a_fields.required("previous_division_logo", a_self.m_strDivisionLogo);
}

MOXPostDivisionData* MOXPostDivisionData::create() {
    return make<MOXPostDivisionData>();
}

MOXPostDivisionData* MOXPostDivisionData::create(const Dictionary* a_ptrSaved) {
    return makeInitialised<MOXPostDivisionData>(a_ptrSaved);
}

bool MOXPostDivisionData::init(const Dictionary* a_ptrSaved) {
    FieldReader reader(a_ptrSaved);
    bindFields(*this, reader);
    m_eDivisionResult = getDivisionResultFromString(reader.text(kDivisionResultKey));
    m_eSeasonResult = fromWord<SeasonResult>(kSeasonResults, reader.text(kSeasonResultKey));
    // The result's key is checked separately because the conversion above turns every text into
    // some valid result and cannot report a missing one.
    if (!reader.isComplete() || !reader.has(kDivisionResultKey)) return false;
    // A record without a table still loads.
    if (const Array* teams = reader.array(kTeamsKey)) readTeams(*teams, m_previousTeams);
    return true;
}

Dictionary* MOXPostDivisionData::toDictionary() const {
    FieldWriter writer;
    writer.field(kDivisionResultKey, getDivisionResultString(m_eDivisionResult));
    writer.field(kSeasonResultKey, toWord(kSeasonResults, m_eSeasonResult));
    bindFields(*this, writer);
    return writer.field(kTeamsKey, toDictionaries(m_previousTeams)).dictionary();
}

std::string MOXPostDivisionData::getDivisionResultString(DivisionResult a_eResult) {
    return toWord(kDivisionResults, a_eResult);
}

std::string MOXPostDivisionData::getSeasonResultString(SeasonResult a_eResult) {
    return toWord(kSeasonResults, a_eResult);
}

DivisionResult MOXPostDivisionData::getDivisionResultFromString(const std::string& a_strResult) {
    return fromWord<DivisionResult>(kDivisionResults, a_strResult);
}

void MOXPostDivisionData::setPreviousSeasonsTeamList(const TeamList& a_teams) {
    // The trip through dictionaries makes new team objects. It comes before the clear because the
    // argument may be `m_previousTeams` itself, which the getter hands out.
    const Array* copies = toDictionaries(a_teams);
    m_previousTeams.clear();
    readTeams(*copies, m_previousTeams);
}

// Set the user's team id first, since the filter uses its current value.
void MOXPostDivisionData::setNextSeasonsTeamList(const TeamList& a_teams) {
    m_nextTeams = teamsOtherThan(a_teams, m_strUserTeamId);
}

CTeamData* MOXPostDivisionData::findTeamInDivision(const std::string& a_strTeamId) const {
    return findTeamById(m_previousTeams, a_strTeamId);
}

// Both team lists must be set before this. The user's team is not in the next list, so it is not
// taken for a newcomer.
void MOXPostDivisionData::computeAITeamsAddedToPlayedDivision() {
    bool wantsPromoted = !m_strPromotedTeamId.empty();
    for (const auto& team : m_nextTeams) {
        // A team of the final table was already in the division. The comparison is by id, because
        // the table holds copies and pointers would not match.
        if (findTeamInDivision(team->getTeamId())) continue;
        if (!wantsPromoted) {
            m_ptrRelegatedNewcomer = team;
            return;
        }
        m_ptrPromotedNewcomer = team;
        wantsPromoted = false;
    }
}

void MOXPostDivisionData::replaceUserTeam(CTeamData* a_ptrNewTeam) {
    if (!a_ptrNewTeam) return;
    // The old place is looked up before the id changes, as afterwards the old id is gone.
    const auto oldPlace = std::ranges::find(m_previousTeams, m_strUserTeamId, &CTeamData::getTeamId);
    m_strUserTeamId = a_ptrNewTeam->getTeamId();
    // The ids of the moved teams change only if the user himself moved; otherwise they belong to
    // another team and must stay.
    if (m_eDivisionResult == DivisionResult::Promoted) m_strPromotedTeamId = m_strUserTeamId;
    if (m_eDivisionResult == DivisionResult::Relegated) m_strRelegatedTeamId = m_strUserTeamId;
    if (oldPlace == m_previousTeams.end()) return;

    // The table keeps its length in both cases. A team from outside takes over the old slot, and
    // the old team drops out. A team already in the table trades places: with A, B, U, D and a
    // move from U to B, the table becomes A, U, B, D. Overwriting the slot there would list B
    // twice.
    const auto newPlace = std::ranges::find(m_previousTeams, m_strUserTeamId, &CTeamData::getTeamId);
    if (newPlace == m_previousTeams.end())
        *oldPlace = a_ptrNewTeam;
    else
        std::iter_swap(oldPlace, newPlace);
}
