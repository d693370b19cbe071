#include <gmock/gmock.h>

#include "support/Journey.h"

TEST_F(Journey, TheCaptainsNewNameStyleSkillAndLookSurviveAKill) {
    const auto savedFielding = [this] {
        return std::stoi(readSave("userData.json")["captain"]["skillField"].asString());
    };
    const auto showsImage = [this](const char* image) { return std::ranges::count(tree(), image, &Node::image) > 0; };

    startCareer();
    press("BTN_you");
    press("BTN_edit_name");
    press("lastName");
    run("type -lee");
    press("BTN_okay");

    for (const char* button : {"BTN_edit_style", "bat_hand", "BTN_back", "BTN_edit_appearance", "feature_beard",
                               "IMAGE_avatar_feature_beard_5_clr.png", "BTN_back", "BTN_back", "BTN_skills"})
        press(button);
    const int fielding = savedFielding();
    press("BTN_upgrade_field_skill");
    press("btn_skill_upgrade");

    open();
    until("season_home_layer");
    press("BTN_you");
    press("BTN_skills");
    EXPECT_TRUE(shows("-LEE"));
    EXPECT_EQ(savedFielding(), fielding + 1);
    press("BTN_edit_style");
    EXPECT_TRUE(showsImage("BTN_hand_left.png"));
    press("BTN_back");
    press("BTN_edit_appearance");
    EXPECT_TRUE(showsImage("IMAGE_avatar_feature_beard_5_clr.png"));
}

TEST_F(Journey, SharingTheCaptainPutsHisPictureInThePicturesFolder) {
    startCareer();
    press("BTN_you");
    press("BTN_share_avatar");
    wait(1);
    EXPECT_THAT(screens(), testing::Not(testing::Contains("share_profile_popup")));
    EXPECT_FALSE(std::filesystem::is_empty(saveDir() / "device/Pictures"));
}
