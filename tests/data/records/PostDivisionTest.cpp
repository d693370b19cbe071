/*
 * Checks the record that carries a finished season into the next one: saving and loading it,
 * working out which teams are new to the division, and moving the user to another team. The
 * fixture starts from a table of A, U and B with U as the user's team, and tests add next season's
 * teams or results before calling the method in question. Teams are named by single letters so
 * that a table reads as a short string.
 */
#include "data/records/MOXPostDivisionData.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

namespace {

class PostDivision : public EngineTest {
protected:
    PostDivision() {
        record->setUserTeamID("U");
        record->setCurrentDivisionId(7);
        record->setPreviousSeasonsDivisionLogo("logo");
        record->setPreviousSeasonsTeamList(teams("AUB"));
    }

    static TeamList teams(const std::string& ids) {
        TeamList list;
        for (const char id : ids) list.emplace_back(makeTeam({id}, {{1, 1}}));
        return list;
    }

    static std::string tableOf(const MOXPostDivisionData* season) {
        std::string ids;
        for (const auto& team : season->getPreviousSeasonsTeamsList()) ids += team->getTeamId();
        return ids;
    }

    engine::Ref<MOXPostDivisionData> record = MOXPostDivisionData::create();
};

TEST_F(PostDivision, ComesBackFromItsDictionary) {
    record->setDivisionResult(DivisionResult::Relegated);
    record->setSeasonResult(SeasonResult::RunnersUp);
    record->setNextSeasonsTeamList(teams("XY"));
    engine::Dictionary* saved = record->toDictionary();
    EXPECT_EQ(saved->text("division_result"), "relegated");
    EXPECT_EQ(saved->text("user_season_result"), "runners-up");

    const auto* loaded = MOXPostDivisionData::create(saved);
    EXPECT_EQ(loaded->getDivisionResult(), DivisionResult::Relegated);
    EXPECT_EQ(loaded->getSeasonResult(), SeasonResult::RunnersUp);
    EXPECT_EQ(loaded->getCurrentDivisionId(), 7);
    EXPECT_EQ(tableOf(loaded), "AUB");
    // X and Y were set before saving, but next season's teams do not come back from the
    // dictionary.
    EXPECT_TRUE(loaded->getNextSeasonsTeamList().empty());

    saved->setText("division_result", "rained off");
    saved->setText("user_season_result", "rained off");
    // An unknown result text falls back to a neutral value, whereas a missing required key, tried
    // below, makes create return null.
    EXPECT_EQ(MOXPostDivisionData::create(saved)->getDivisionResult(), DivisionResult::NotChanged);
    EXPECT_EQ(MOXPostDivisionData::create(saved)->getSeasonResult(), SeasonResult::Invalid);

    for (const char* key : {"division_result", "user_team_id", "current_division_id", "previous_division_logo"}) {
        // The dictionary is written anew for each key, so exactly one is missing at a time.
        saved = record->toDictionary();
        saved->remove(key);
        EXPECT_EQ(MOXPostDivisionData::create(saved), nullptr) << key;
    }
}

TEST_F(PostDivision, FindsTheNewcomers) {
    record->setNextSeasonsTeamList(teams("UAXY"));
    // The user's own team is left out of the list: U, A, X and Y become three.
    EXPECT_EQ(record->getNextSeasonsTeamList().size(), 3U);
    record->computeAITeamsAddedToPlayedDivision();
    EXPECT_EQ(record->getTeamPromotedToCurrentDivision(), nullptr) << "nobody went up";
    // A was in the old table, so X and Y are the newcomers. With no promoted team, the first of
    // them fills the relegated place.
    EXPECT_EQ(record->getTeamRelegatedToCurrentDivision()->getTeamId(), "X");

    // Once B has gone up, the first newcomer, X, takes the promoted place and Y moves to the
    // relegated one.
    record->setPromotedTeamID("B");
    record->computeAITeamsAddedToPlayedDivision();
    EXPECT_EQ(record->getTeamPromotedToCurrentDivision()->getTeamId(), "X");
    EXPECT_EQ(record->getTeamRelegatedToCurrentDivision()->getTeamId(), "Y");
}

TEST_F(PostDivision, TheUsersNewTeamTakesHisPlaceAndResult) {
    record->setDivisionResult(DivisionResult::Promoted);
    // Each row continues from the last. A team already in the table trades places with the user's:
    // AUB becomes UAB, then UBA. X is not in it, so it simply replaces B. The promoted ID follows
    // because the user's result is a promotion.
    for (auto [newTeam, table] : {std::pair{"A", "UAB"}, {"B", "UBA"}, {"X", "UXA"}}) {
        record->replaceUserTeam(teams(newTeam).front());
        EXPECT_EQ(tableOf(record), table);
        EXPECT_EQ(record->getUserTeamID(), newTeam);
        EXPECT_EQ(record->getPromotedTeamID(), newTeam);
    }
}

} // namespace
