/*
 * Plays whole seasons to their end and checks where the team stands on the ladder afterwards:
 * promoted, relegated, unmoved or replaced by another team. A test sets the scene by editing the
 * saves, wins with raised skills or forfeits, then compares the closing words and the first match
 * of the next season. The division is kept in the user's save and in the ladder, and both must
 * agree throughout. Edits are followed by open(), since the running game has to load them.
 */
#include <gmock/gmock.h>

#include "framework/FileNames.h"
#include "support/Journey.h"

class Ladder : public Journey {
protected:
    Ladder() { standingOptions = {"--timing-error", "0"}; }

    /// Plays the first run, then starts a season of short matches at that level of the ladder.
    void startSeasonAt(int level) {
        launch();
        until("division_change_layer");
        const std::string team = profile("team_id");
        Json::Value division;
        // The first run ends in the second division, hence index 1 for the team's present place,
        // and level 15 is index 14. The team is moved rather than copied, because ladder() fails
        // on a team that stands in two divisions. Nobody moves the other way, so one division is a
        // team short and the other has one too many.
        editSave(FileName::kDivisionData, [&](Json::Value& ladder) {
            Json::Value& teams = ladder[1]["teams"];
            const auto place = std::find(teams.begin(), teams.end(), Json::Value(team));
            teams.removeIndex(place.index(), nullptr);
            ladder[level - 1]["teams"].append(team);
            division = ladder[level - 1];
        });
        // The user's save repeats the division's id, level and logo, so all three must follow the
        // move.
        editSave(FileName::kUserData, [&](Json::Value& user) {
            user["current_division_id"] = division["division_id"];
            user["current_division_level"] = division["division_level"];
            user["current_division_logo"] = division["division_image"];
        });
        open();
        until("daily_bonus_layer");
        until("season_home_layer");
        // The active season is edited only after home is reached, once the game has set it up for
        // the new division. The number is stored as text.
        editSave(FileName::kDivisionActive, [](Json::Value& season) { season["division"]["overs"] = "5"; });
        open();
    }

    /// So that the outcome does not hang on how the game is balanced.
    void makeUnbeatable() {
        editSave(FileName::kUserTeam, [](Json::Value& team) { setSkills(team, 99); });
        editSave(FileName::kActiveTeamsData, [](Json::Value& rivals) {
            for (Json::Value& team : rivals["team"]) setSkills(team, 1);
        });
        open();
    }

    std::string profile(const char* key) const { return readSave(FileName::kUserData)[key].asString(); }

    /// The level of every team; a team in two divisions fails the test.
    std::map<std::string, int> ladder() const {
        std::map<std::string, int> levels;
        // emplace reports false for a team met before, which catches duplicates. Comparing the
        // size with the team table then catches a team that has dropped out of every division.
        for (const Json::Value& division : readSave(FileName::kDivisionData))
            for (const Json::Value& team : division["teams"])
                EXPECT_TRUE(levels.emplace(team.asString(), std::stoi(division["division_level"].asString())).second);
        EXPECT_EQ(levels.size(), readSave(FileName::kTeamData)["team"].size());
        return levels;
    }

    /// The help tells the outcome, and where the team plays next.
    void expectSeasonEnd(const std::string& words) {
        until("division_change_layer");
        wait(3);
        EXPECT_TRUE(shows(words)) << words;
    }

    void expectNextSeasonAt(int level) {
        until("recruit_home_layer");
        play(1);
        until("season_home_layer");
        wait(1);
        // The total is left out, so the check holds for a season of any length.
        EXPECT_TRUE(shows("Played 1 of"));
        EXPECT_EQ(profile("current_division_level"), std::to_string(level));
        EXPECT_EQ(ladder().at(profile("team_id")), level);
    }
};

TEST_F(Ladder, WonMatchByMatchEndsInPromotion) {
    startCareer();
    makeUnbeatable();
    for (int played = 0; played < 5; ++played) {
        until("season_home_layer");
        wait(1);
        EXPECT_TRUE(shows(engine::format("Played %d of 5", played)));
        // A win is worth three points, and the check comes before the match: "0" ahead of the
        // first and "12" ahead of the fifth.
        EXPECT_EQ(readSave(FileName::kUserTeam)["divisionPoints"], std::to_string(3 * played));
        // Stopping at each of these screens proves that the match is played through them in turn.
        for (const char* screen : {"coin_toss_screen", "scorecard_screen", "match_summary", "reward_summary"})
            until(screen);
    }
    until("season_summary_layer");
    expectSeasonEnd("Next season you play in Division");
    expectNextSeasonAt(3);
}

TEST_F(Ladder, GivenAwayEndsInRelegation) {
    startSeasonAt(3);
    // Five pool matches and the relegation match.
    for (int match = 0; match < 6; ++match) forfeit();
    expectSeasonEnd("You drop to Division");
    expectNextSeasonAt(2);
}

TEST_F(Ladder, WonInTheTopDivisionIsPlayedAgainThere) {
    // Fifteen is the highest level, so even champions stay where they are.
    startSeasonAt(15);
    makeUnbeatable();
    expectSeasonEnd("Champions of Division");
    expectNextSeasonAt(15);
}

TEST_F(Ladder, WithoutAWinInALowDivisionChangesNothingAndANewTeamTakesOurPlace) {
    startCareer();
    // Five matches here against six above: at this level no relegation match follows, and the team
    // stays.
    for (int match = 0; match < 5; ++match) forfeit();
    expectSeasonEnd("You stay in Division");
    const std::string oldTeam = profile("team_id");
    const auto before = ladder();

    run("tap 270 200");
    for (const char* button : {"BTN_change_team", "region3"}) press(button);
    // The row is an iterator into this copy of the tree, so its name can still be read after the
    // screen has changed.
    const auto nodes = tree();
    const auto row =
        std::ranges::find_if(nodes, [](const Node& node) { return node.button && node.name.starts_with("team_"); });
    ASSERT_NE(row, nodes.end());
    press(row->name);
    press("BTN_yes");
    EXPECT_THAT(screens(), testing::ElementsAre("division_change_layer"));

    const std::string newTeam = profile("team_id");
    EXPECT_EQ("team_" + newTeam, row->name);
    // The two teams trade places: the old one goes to the division from which the new one came,
    // and the new one plays on at level 2.
    EXPECT_EQ(ladder().at(oldTeam), before.at(newTeam));
    open();
    EXPECT_TRUE(find(newTeam));
    expectNextSeasonAt(2);
    EXPECT_EQ(readSave(FileName::kUserTeam)["id"], newTeam);
}
