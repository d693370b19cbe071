/*
 * Walks a new game from its first launch to the home screen of the second season, in the order of
 * a table of screens. Where the table expects help, it must appear with its text filled in. At the
 * end the saved progress is checked too.
 */
#include <gmock/gmock.h>

#include "framework/FileNames.h"
#include "support/Journey.h"

using FirstRun = Journey;

TEST_F(FirstRun, LeadsFromTheIntroToTheSecondSeasonWithHelpAtEachStep) {
    struct Step {
        const char* screen;
        // Help is the rule, so only the exceptions in the table carry a false.
        bool help = true;
    };
    // The season home has no help, which would hide its bottom bar. A match has a tutorial of its own.
    const Step road[]{{"game_intro_screen"},
                      {"appearance_home_layer"},
                      {"captain_name_layer"},
                      {"select_team_screen"},
                      {"select_team_confirmation_screen", false},
                      {"match", false},
                      {"match_end_animation_screen", false},
                      {"season_home_layer", false},
                      {"scrollable_pre_match"},
                      {"match_summary", false},
                      {"reward_summary"},
                      {"coin_toss_screen"},
                      {"season_summary_layer"},
                      {"post_season_summary"},
                      {"division_change_layer"},
                      {"introduce_assistant_layer"},
                      {"level_up_reward_layer"},
                      {"captain_skill_layer", false},
                      {"recruitment_upsell_layer"},
                      {"recruit_home_layer"},
                      {"daily_bonus_layer"}};
    launch();
    for (const auto& [screen, help] : road) {
        until(screen);
        if (!help) continue;
        // The help is not looked for at once, as it may come a little after its screen.
        wait(3);
        EXPECT_TRUE(find("help_character")) << screen;
        // A visible "%s" would be a placeholder whose value was never put in.
        EXPECT_FALSE(shows("%s")) << screen;
    }
    until("season_home_layer");
    wait(1);
    EXPECT_TRUE(shows("Played 0 of 5"));
    EXPECT_EQ(readSave(FileName::kFirstRunProcess)["state"], "2147483647");
    EXPECT_EQ(readSave("settings.json")["firstrun_promotion_relegation"], "true");
}
