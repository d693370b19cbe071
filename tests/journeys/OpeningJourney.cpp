/*
 * Plays the game to a chosen screen, kills it and launches it again, then compares the first entry
 * of screens() with the screen expected. The stops of one list share a single save: each starts
 * from where the game opened for the stop before it, so they must be listed in the order in which
 * play reaches them. The tests cover the first run, a later season, and a gift that falls due
 * while a match is unfinished.
 */
#include <gmock/gmock.h>

#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "support/Journey.h"

/// Where the game opens after it was killed on some screen.
class Opening : public Journey {
protected:
    struct Stop {
        const char* killedOn;
        const char* opensOn;
    };

    // ASSERT_EQ leaves just this function, which must return void for it: the stops after a failed
    // one are skipped, while the calling test runs on.
    void expectOpenings(std::initializer_list<Stop> stops) {
        for (const auto& [killedOn, opensOn] : stops) {
            until(killedOn);
            open();
            ASSERT_EQ(screens().front(), opensOn) << "killed on " << killedOn;
        }
    }
};

TEST_F(Opening, GoesOnWithTheFirstRunFromItsLastStep) {
    launch();
    expectOpenings({{"game_intro_screen", "game_intro_screen"},
                    {"captain_name_layer", "appearance_home_layer"},
                    {"select_team_confirmation_screen", "select_team_screen"},
                    {"match", "match"},
                    {"scrollable_pre_match", "season_home_layer"},
                    {"reward_summary", "season_home_layer"},
                    {"coin_toss_screen", "season_home_layer"},
                    {"season_summary_layer", "division_change_layer"},
                    {"introduce_assistant_layer", "division_change_layer"},
                    {"level_up_reward_layer", "level_up_reward_layer"},
                    {"recruitment_upsell_layer", "recruit_home_layer"}});
    until("daily_bonus_layer");
    EXPECT_EQ(readSave(FileName::kUserData)["current_division_level"], "2");
}

TEST_F(Opening, ReturnsToWhereALaterSeasonStood) {
    startCareer();
    // In the first run a kill on coin_toss_screen leads home; here the toss itself must come back.
    expectOpenings({{"scrollable_pre_match", "season_home_layer"}, {"coin_toss_screen", "coin_toss_screen"}});
    until("match");
    wait(1);
    expectOpenings({{"match", "match"}, {"match_summary", "reward_summary"}});
    until("season_home_layer");
    wait(1);
    EXPECT_TRUE(shows("Played 1 of 5"));
    expectOpenings({{"post_season_summary", "season_summary_layer"},
                    {"division_change_layer", "division_change_layer"},
                    {"recruit_home_layer", "recruit_home_layer"},
                    {"scrollable_pre_match", "season_home_layer"}});
}

TEST_F(Opening, GivesTheWelcomeBackGiftBeforeAnUnfinishedMatch) {
    startCareer();
    until("match");
    wait(1);
    // Set while the match is unfinished, so that gift and match both have a claim on the next
    // opening. The match may come back only after the gift is collected.
    editSave("settings.json", [](Json::Value& values) { values[SettingKey::kWelcomeBackBonus] = "true"; });
    open();
    EXPECT_THAT(screens(), testing::ElementsAre("season_summary_layer", "welcome_back_layer"));
    press("BTN_collect_small");
    awaitScreen("match");
    play(1);
    until("season_home_layer");
    wait(1);
    EXPECT_TRUE(shows("Played 1 of 5"));
}
