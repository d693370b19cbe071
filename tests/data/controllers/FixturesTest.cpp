/*
 * Checks the draw of a division's matches, from the bare pairing of teams to the pool list and the
 * knock-out stages. Each result is flattened into one string, so the tests pin the order of the
 * matches as well as the pairs.
 */
#include "data/controllers/Fixtures.h"

#include "data/records/MOXDivisionData.h"
#include "data/records/RecordFields.h"
#include "data/records/RoundRobinMatchupUtility.h"
#include "framework/support/TextUtils.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Fixtures = EngineTest;

const MOXDivisionData& division(const char* teams, int roundRobins, int finals, int relegation) {
    FieldWriter info;
    info.field("division_id", "d").field("division_image", "i").field("teams", split(teams, ' '));
    info.field("matches_per_team", roundRobins).field("finals", finals).field("relegation", relegation);
    for (const char* key : {"division_level", "division_name", "star_players", "overs", "owner_offer",
                            "rematch_cost_group", "rematch_cost_semi", "rematch_cost_final"})
        info.field(key, 5);
    return *MOXDivisionData::create(info.dictionary(), FieldWriter().field("d", info.dictionary()).dictionary());
}

// Three teams are drawn like four with the games of D left out: AD BC CD AB BD CA becomes BC AB
// CA. One team gives no match.
TEST_F(Fixtures, ARoundRobinGoesByTheCircle) {
    for (auto [teams, expected] :
         {std::pair{"A", ""}, {"A B", "AB "}, {"A B C", "BC AB CA "}, {"A B C D", "AD BC CD AB BD CA "}}) {
        std::string drawn;
        for (const auto& [first, second] : RoundRobinMatchupUtility::getRoundRobinMatchups(split(teams, ' ')))
            drawn += first + second + " ";
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(Fixtures, TheUserPlaysFirstAndLaterRoundRobinsKeepTheirOrder) {
    std::string drawn;
    for (const Dictionary* fixture : dictionariesIn(getPoolMatchUpsList(division("U B C", 2, 1, 0), "U"))) {
        drawn += fixture->text("team1_id") + fixture->text("team2_id") + " ";
        // The fallback tells an empty winner from an absent field: only a field that is there and
        // empty passes.
        EXPECT_EQ(fixture->text("winning_team", "missing"), "");
    }
    // The circle gives BC UB CU. In the first round robin the user's UB moves to the front; the
    // second keeps the circle's order.
    EXPECT_EQ(drawn, "UB BC CU BC UB CU ");
}

TEST_F(Fixtures, KnockOutsFollowTheDivisionsStages) {
    const auto describe = [](const MOXDivisionData& rules) {
        std::string text;
        for (const auto& [name, match] : *getKOsMatchUpsDictionary(rules)) {
            text += name + ":";
            for (const char* side : {"team1", "team2"}) {
                // A side comes either from a place in the pool or from an earlier match, and is
                // printed as that position or match id.
                const Dictionary* source = cast<Dictionary>(match)->dictionary(side)->dictionary("dependancy");
                text += " " + source->text(source->text("type") == "pool" ? "position" : "match_id");
            }
            text += "; ";
        }
        return text;
    };
    EXPECT_EQ(describe(division("A B C D E F", 1, 2, 1)),
              "relegation_ko: 5 6; semi_final1: 1 4; semi_final2: 2 3; final: semi_final1 semi_final2; ");
    EXPECT_EQ(describe(division("A B", 1, 0, 2)), "final: 1 2; ");
    EXPECT_EQ(describe(division("A B", 1, 3, 0)), "");
}

} // namespace
