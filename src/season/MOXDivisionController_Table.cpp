// The points table, the knock-out pairings that follow from it, and the season's outcome.

#include "data/controllers/ActiveTeamsDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/models/MOXSeasonHomePresentationModel.h"
#include "data/records/FixtureKeys.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXPostDivisionData.h"
#include "data/records/MOXUserData.h"
#include "framework/support/TextUtils.h"
#include "season/MOXDivisionController.h"

using namespace engine;

namespace {

// Semi-finals stand first in m_knockouts, so their number is also the index of the final: 0 and 1
// are semi-finals, 2 is the final, and a relegation match comes after it.
constexpr std::size_t kSemiFinals = 2;

} // namespace

// Starts the table in the order of the division's list, which decides between level teams until a
// sort moves them. On an unknown id it gives false and leaves m_ranking holding just the teams
// before that one.
bool MOXDivisionController::initializeTeamRankingsList() {
    m_ranking.clear();
    for (const std::string& id : division().getTeamsList()) {
        CTeamData* team = m_ptrTeams->getTeamById(id);
        if (!team) {
            engine::log(
                "ERROR: MOXDivisionController::initializeTeamRankingsList failed to get a TeamData model from the "
                "TeamDataManager against the team id: %s",
                id.c_str());
            return false;
        }
        m_ranking.emplace_back(team);
    }
    return true;
}

// Replays the pool matches on a freshly initialized m_ranking, with wins standing in for points.
// Say the list is A, B, C and the player has A. B beats C, so the sort before A meets C gives B,
// A, C. If C wins that match, the next sort gives B, C, A: B and C are level, and B stays ahead
// because it was there first.
void MOXDivisionController::restoreOrderOfLevelTeams() {
    // The order is not saved, but follows from the sorts before each of the player's matches. In any other order a
    // semi-finalist could drop into the relegation match.
    std::map<std::string, int> wins;
    for (const Fixture& match : m_poolMatches) {
        // Matches are played in list order, so the first open one ends the replay.
        if (match.isOpen()) break;
        if (match.involves(userTeamId()))
            std::ranges::stable_sort(m_ranking, std::greater{},
                                     [&](const CTeamData* a_ptrTeam) { return wins[a_ptrTeam->getTeamId()]; });
        // Counted after the sort, because the table sorted before a match can't know its winner
        // yet.
        ++wins[match.getWinnerId()];
    }
}

void MOXDivisionController::sortTeamRankingList() {
    // There is no tie-break: teams level on points stay as they stood.
    std::ranges::stable_sort(m_ranking, std::greater{}, &CTeamData::getDivisionPoints);
}

// m_iMatchIndex counts through the pool matches here but through m_knockouts in the two checks
// below, so it means nothing without the current stage.
bool MOXDivisionController::isPoolStageCompleted() const {
    return m_iMatchIndex >= m_poolMatches.size();
}

// Without semi-finals finalIndex() is 0, so this holds at once. It doesn't look at m_eState:
// during the pool stage an index of 2 would pass too.
bool MOXDivisionController::isSemiFinalsStageCompleted() const {
    return m_iMatchIndex >= finalIndex();
}

// The state has to be Finals before the index counts, or the fourth pool match played would look
// like the end of four knock-out matches.
bool MOXDivisionController::isDivisionCompleted() const {
    return m_eState == DivisionState::SeasonOver ||
           (m_eState == DivisionState::Finals && m_iMatchIndex >= m_knockouts.size());
}

// Serves both as the position of the final and as the end of the semi-final range, which is
// therefore empty when there are none.
std::size_t MOXDivisionController::finalIndex() const {
    return m_bHasSemiFinals ? kSemiFinals : 0;
}

// Without semi-finals, index 0 would be the final, hence the empty fixture. The index must be 0 or
// 1.
Fixture MOXDivisionController::semiFinal(std::size_t a_iIndex) const {
    return m_bHasSemiFinals ? m_knockouts[a_iIndex] : Fixture(nullptr);
}

// A relegation match exists only if something follows the final: with semi-finals that takes four
// knock-outs, without them two.
Fixture MOXDivisionController::relegationFixture() const {
    return m_knockouts.size() > finalIndex() + 1 ? m_knockouts.back() : Fixture(nullptr);
}

bool MOXDivisionController::setupTeamIdsForSemiFinals() {
    return setupTeamIds(0, finalIndex());
}

// Fills the final and the relegation match together. Sides that wait for a semi-final take its
// winner, so call this after the semi-finals are played.
bool MOXDivisionController::setupTeamIdsForFinals() {
    return setupTeamIds(finalIndex(), m_knockouts.size());
}

// Works on the range from a_iFirst up to, but not including, a_iEnd. A missing side record stops
// it with false, while a side whose team isn't found is logged and passed over, so true doesn't
// promise that both teams are known.
bool MOXDivisionController::setupTeamIds(std::size_t a_iFirst, std::size_t a_iEnd) {
    for (std::size_t index = a_iFirst; index < a_iEnd; ++index) {
        for (const int side : {1, 2}) {
            Dictionary* teamInfo = m_knockouts[index].getSide(side);
            if (!teamInfo) return false;
            if (!setTeamIdForKnockoutStageTeam(*teamInfo))
                engine::log("ERROR: MOXDivisionController failed to find team %d of knock-out match %zu.", side, index);
        }
    }
    return true;
}

// The side's dependency says where its team comes from: a place in the pool table or, for any
// other type, a semi-final. An id that isn't found is still written, as an empty string, whereas a
// side without a dependency keeps what it had.
bool MOXDivisionController::setTeamIdForKnockoutStageTeam(Dictionary& a_side) const {
    const Dictionary* source = a_side.dictionary(FixtureKey::kDependency);
    if (!source) return false;
    const bool fromPool = source->text(FixtureKey::kType) == FixtureKey::kTypePool;
    const std::string id = fromPool ? getTeamIdOfPoolTeam(*source) : getTeamIdOfWinningSemiFinalist(*source);
    a_side.setText(FixtureKey::kId, id);
    return !id.empty();
}

// Positions count from 1, so position 4 reads m_ranking[3]; 0 or a place past the end gives an
// empty id. The table is read as it stands, so it must be sorted beforehand.
std::string MOXDivisionController::getTeamIdOfPoolTeam(const Dictionary& a_dependency) const {
    const int position = a_dependency.integer(FixtureKey::kPosition);
    return position >= 1 && position <= std::ssize(m_ranking) ? m_ranking[position - 1]->getTeamId() : std::string();
}

std::string MOXDivisionController::getTeamIdOfWinningSemiFinalist(const Dictionary& a_dependency) const {
    return semiFinal(a_dependency.text(FixtureKey::kMatchId) == FixtureKey::kSemiFinal1 ? 0 : 1).getWinnerId();
}

// The division's figure counts matches against one opponent: with 8 teams and a figure of 2, each
// team plays 2 * 7 = 14.
int MOXDivisionController::totalPoolMatchesPerTeam() const {
    const auto opponents = std::ssize(division().getTeamsList()) - 1;
    return static_cast<int>(division().getMatchesPerTeam() * opponents);
}

// Passes the table on in its present order without sorting it. Both m_ptrTeam1 and m_ptrTeam2 must
// be set, and m_knockouts must hold the final.
void MOXDivisionController::updateSeasonHomeModel() {
    MOXSeasonHomePresentationModel& home = *m_ptrSeasonHome;
    home.setDivisionImage(division().getDivisionImage());
    home.setCurrentDivisionState(m_eState);
    home.setTeamsArray(m_ranking);
    home.setUserTeamName(touppercc(m_ptrTeam1->getFullName()));
    home.setNextOpponent(touppercc(m_ptrTeam2->getFullName()));
    home.setPoolMatchesPlayed(m_ptrUser->getUserDataModel()->getPoolMatchesPlayed());
    home.setTotalPoolMatches(totalPoolMatchesPerTeam());
    using Model = MOXSeasonHomePresentationModel;
    using Setter = void (Model::*)(const std::string&);
    // An empty pairing is passed on like any other, so a match that isn't known yet overwrites the
    // names given before.
    const auto setPairing = [&home](const auto& a_pairing, Setter a_name1, Setter a_name2, Setter a_colour1,
                                    Setter a_colour2) {
        (home.*a_name1)(a_pairing.name1);
        (home.*a_name2)(a_pairing.name2);
        (home.*a_colour1)(a_pairing.colour1);
        (home.*a_colour2)(a_pairing.colour2);
    };
    setPairing(getTeamsAndColorsPlayingSemiFinal1(), &Model::setTeam1SemiFinal1, &Model::setTeam2SemiFinal1,
               &Model::setTeam1SemiFinal1Color, &Model::setTeam2SemiFinal1Color);
    setPairing(getTeamsAndColorsPlayingSemiFinal2(), &Model::setTeam1SemiFinal2, &Model::setTeam2SemiFinal2,
               &Model::setTeam1SemiFinal2Color, &Model::setTeam2SemiFinal2Color);
    setPairing(getTeamsAndColorsPlayingFinal(), &Model::setTeam1Final, &Model::setTeam2Final,
               &Model::setTeam1FinalColor, &Model::setTeam2FinalColor);
    setPairing(getTeamsAndColorsPlayingRelegation(), &Model::setTeam1Relegation, &Model::setTeam2Relegation,
               &Model::setTeam1RelegationColor, &Model::setTeam2RelegationColor);
}

// Gives an empty pairing as long as either team is unknown, or if the player's team has to take
// part and doesn't.
MOXSeasonHomePresentationModel::Pairing MOXDivisionController::pairingOf(const Fixture& a_match,
                                                                         bool a_bOnlyWithUser) const {
    const CTeamData* first = teamWithId(a_match.getTeamId(1));
    const CTeamData* second = teamWithId(a_match.getTeamId(2));
    if (!first || !second || (a_bOnlyWithUser && !a_match.involves(userTeamId()))) return {};
    return {touppercc(first->getDisplayName()), touppercc(second->getDisplayName()), first->getCap(), second->getCap()};
}

MOXSeasonHomePresentationModel::Pairing MOXDivisionController::getTeamsAndColorsPlayingSemiFinal1() const {
    return pairingOf(semiFinal(0), false);
}

MOXSeasonHomePresentationModel::Pairing MOXDivisionController::getTeamsAndColorsPlayingSemiFinal2() const {
    return pairingOf(semiFinal(1), false);
}

// Unlike the semi-finals, the final and the relegation match are given only when the player is in
// them.
MOXSeasonHomePresentationModel::Pairing MOXDivisionController::getTeamsAndColorsPlayingFinal() const {
    return pairingOf(m_knockouts[finalIndex()], true);
}

MOXSeasonHomePresentationModel::Pairing MOXDivisionController::getTeamsAndColorsPlayingRelegation() const {
    return pairingOf(relegationFixture(), true);
}

std::optional<std::pair<std::string, std::string>> MOXDivisionController::getTeamIDsPlayingRelegation() const {
    const Fixture match = relegationFixture();
    if (!match.hasBothTeams()) return std::nullopt;
    return std::pair{match.getTeamId(1), match.getTeamId(2)};
}

SeasonResult MOXDivisionController::getSeasonResultForUserTeam() const {
    if (m_knockouts.empty()) return SeasonResult::Invalid;
    // Going backwards finds the player's latest match first. With four knock-outs, a team that won
    // semi-final 0 and lost the final is found at index 2 and is RunnersUp; its semi-final is
    // never looked at.
    for (std::size_t index = m_knockouts.size(); index-- > 0;) {
        if (!m_knockouts[index].involves(userTeamId())) continue;
        const bool won = m_knockouts[index].getWinnerId() == userTeamId();
        // A won semi-final is reached only while the player is not yet entered in a later match,
        // so there is no result to give.
        if (index < finalIndex()) return won ? SeasonResult::Invalid : SeasonResult::SemiFinals;
        if (index == finalIndex()) return won ? SeasonResult::Champions : SeasonResult::RunnersUp;
        return won ? SeasonResult::Relegation : SeasonResult::Relegated;
    }
    // The condition is the whole of `||` and `!=`. A player in no knock-out match gets Relegation
    // only in a division with neither semi-finals nor knock-outs for relegation.
    return m_bHasSemiFinals || division().getStagesOfKOsForRelegation() != 0 ? SeasonResult::Invalid
                                                                             : SeasonResult::Relegation;
}

// Takes the first team unless it won, so the match must have been decided; getPostDivisionData
// checks that the division is completed before it asks.
std::string MOXDivisionController::relegatedTeamId() const {
    if (const auto teams = getTeamIDsPlayingRelegation())
        return teams->first == relegationFixture().getWinnerId() ? teams->second : teams->first;
    engine::log("Couldn't find relegation teams in MOXDivisionController::getPostDivisionData");
    return {};
}

// The table is sorted even if the call is then refused with nullptr, which the caller must expect
// when the season isn't over.
MOXPostDivisionData* MOXDivisionController::getPostDivisionData() {
    sortTeamRankingList();
    if (m_knockouts.empty() || !isDivisionCompleted()) {
        engine::log("ERROR : MOXDivisionController::getPostDivisionData called before the end of division");
        return nullptr;
    }
    auto* outcome = MOXPostDivisionData::create();
    outcome->setUserTeamID(userTeamId());
    outcome->setPromotedTeamID(m_knockouts[finalIndex()].getWinnerId());
    outcome->setRelegatedTeamID(relegatedTeamId());
    // Reads back the two ids set above, so they have to be set first. A player's team that is
    // neither stays in its division.
    outcome->setDivisionResult(outcome->getPromotedTeamID() == userTeamId()    ? DivisionResult::Promoted
                               : outcome->getRelegatedTeamID() == userTeamId() ? DivisionResult::Relegated
                                                                               : DivisionResult::NotChanged);
    outcome->setSeasonResult(getSeasonResultForUserTeam());
    outcome->setPreviousSeasonsTeamList(m_ranking);
    outcome->setCurrentDivisionId(division().getDivisionName());
    outcome->setPreviousSeasonsDivisionLogo(division().getDivisionImage());
    return outcome;
}
