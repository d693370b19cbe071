/*
 * Draws up the fixtures of a new season as dictionaries. Pool matches name their two teams
 * outright, whereas a knock-out names what each side depends on: a place in the pool or the winner
 * of another match. Winners start blank in both kinds.
 */
#include "data/controllers/Fixtures.h"

#include <algorithm>

#include "data/records/FixtureKeys.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/RecordFields.h"
#include "data/records/RoundRobinMatchupUtility.h"

using namespace engine;
using namespace FixtureKey;

namespace {

constexpr int kStagesWithSemiFinals = 2;

Dictionary* poolPlace(int a_iPosition) {
    return FieldWriter().field(kType, kTypePool).signedField(kPosition, a_iPosition).dictionary();
}

Dictionary* winnerOf(const char* a_strMatch) {
    return FieldWriter()
        .field(kType, kTypeMatch)
        .field(kMatchId, a_strMatch)
        .field(kPickCriteria, kPickWinner)
        .dictionary();
}

// Each side gets a blank team id beside the dependency that will decide it.
Dictionary* knockOut(Dictionary* a_ptrSource1, Dictionary* a_ptrSource2) {
    const auto side = [](Dictionary* a_ptrSource) {
        return FieldWriter().field(kId, "").field(kDependency, a_ptrSource).dictionary();
    };
    return FieldWriter()
        .field(kTeam1, side(a_ptrSource1))
        .field(kTeam2, side(a_ptrSource2))
        .field(kWinningTeam, "")
        .dictionary();
}

Dictionary* getSingleKOMatchupDictionary(int a_iPosition1, int a_iPosition2) {
    return knockOut(poolPlace(a_iPosition1), poolPlace(a_iPosition2));
}

} // namespace

Array* getPoolMatchUpsList(const MOXDivisionData& a_division, const std::string& a_strUserTeamId) {
    const auto roundRobin = RoundRobinMatchupUtility::getRoundRobinMatchups(a_division.getTeamsList());
    std::vector<matchUp> matchUps;
    // The whole round robin is repeated end to end: with 6 pairings and a count of 2, the season
    // has 12 pool fixtures.
    for (int i = 0; i < a_division.getMatchesPerTeam(); ++i)
        matchUps.insert(matchUps.end(), roundRobin.begin(), roundRobin.end());

    const auto usersFirst = std::ranges::find_if(matchUps, [&](const matchUp& a_teams) {
        return a_teams.first == a_strUserTeamId || a_teams.second == a_strUserTeamId;
    });
    // Swapping keeps every pairing: if the user's first match stands at index 2, it goes to index
    // 0 and the match from there takes index 2.
    if (usersFirst != matchUps.end()) std::iter_swap(matchUps.begin(), usersFirst);

    Array* fixtures = Array::create();
    for (const auto& [team1, team2] : matchUps)
        fixtures->add(FieldWriter().field(kTeam1Id, team1).field(kTeam2Id, team2).field(kWinningTeam, "").dictionary());
    return fixtures;
}

Dictionary* getKOsMatchUpsDictionary(const MOXDivisionData& a_division) {
    FieldWriter knockOuts;
    if (a_division.getStagesOfKOsForRelegation() == 1) {
        // Places count from 1, so the size of the list is also the last place. With 8 teams, the
        // relegation match is 7 against 8.
        const auto last = static_cast<int>(a_division.getTeamsList().size());
        knockOuts.field(kRelegation, getSingleKOMatchupDictionary(last - 1, last));
    }
    if (a_division.getStagesOfKOsForFinal() == kStagesWithSemiFinals) {
        // First meets fourth and second meets third, so the two best teams of the pool can meet no
        // earlier than the final.
        knockOuts.field(kSemiFinal1, getSingleKOMatchupDictionary(1, 4));
        knockOuts.field(kSemiFinal2, getSingleKOMatchupDictionary(2, 3));
        // The final refers to the semi-finals by the same keys they are stored under, so a renamed
        // key must change in both places.
        knockOuts.field(kFinal, knockOut(winnerOf(kSemiFinal1), winnerOf(kSemiFinal2)));
    } else if (a_division.getStagesOfKOsForFinal() < kStagesWithSemiFinals) {
        engine::log("Note : There was no semi final in this division");
        // Without semi-finals, the first two places of the pool go straight to the final.
        knockOuts.field(kFinal, getSingleKOMatchupDictionary(1, 2));
    }
    return knockOuts.dictionary();
}
