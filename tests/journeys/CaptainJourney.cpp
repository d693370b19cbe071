/*
 * Plays through the captain's screens as a player would, by pressing named buttons and typing, and
 * checks both what is shown and what is saved. Every test starts from a new career. Edits to the
 * save or the settings are followed by a relaunch, which reads them, and the same relaunch shows
 * whether a change made in the game was kept. The tests cover his name, style, skills and look,
 * the shared picture, signing in, and two of the owner's goals.
 */
#include <gmock/gmock.h>

#include "WalletJourney.h"

namespace {

class CaptainJourney : public WalletJourney {
protected:
    CaptainJourney() { startCareer(); }

    // What the screen shows after this has to come from the files and not from memory.
    void relaunchOnHisScreen() {
        open();
        goHome();
        choose("BTN_you");
    }

    // Every other goal is set back to not started, so a completed one found later can only be this
    // goal. That is why isOwnersGoalMet needs no id. Relaunch after the edit and before playing
    // on.
    void giveOwnersGoal(const char* id) {
        editSave("activeGoalData.json", [&](Json::Value& goals) {
            for (Json::Value& goal : goals["owner"]) goal["state"] = goal["id"] == id ? "in_progress" : "not_started";
        });
    }
    bool isOwnersGoalMet() const {
        const Json::Value goals = readSave("activeGoalData.json")["owner"];
        return std::any_of(goals.begin(), goals.end(), [](const auto& goal) { return goal["state"] == "completed"; });
    }

    void retype(const std::string& box, const std::string& text) {
        constexpr int kLongestName = 14;
        press(box);
        // Presses backspace as many times as the longest name has letters, which empties the box
        // whatever it held. An empty text then leaves it empty.
        for (int i = 0; i < kLongestName; ++i) run("key backspace");
        if (!text.empty()) run("type " + text);
    }

    std::string shareHisPicture() {
        const auto folder = saveDir() / "device/Pictures";
        // Clears out earlier pictures, so that the single file found afterwards is the one just
        // shared.
        std::filesystem::remove_all(folder);
        press("BTN_share_avatar");
        press("message_box_OK");
        EXPECT_EQ(topScreen(), "captain_home_layer");
        const std::vector<std::filesystem::path> pictures(std::filesystem::directory_iterator(folder), {});
        EXPECT_EQ(pictures.size(), 1U);
        return engine::files().read(pictures.at(0)).value();
    }
};

TEST_F(CaptainJourney, HisNewNameStyleSkillAndLookSurviveAKill) {
    const int fielding = saved("captain", "skillField");
    // The table is keyed by the level to be reached, so from level 40 the price is read at 41.
    // With three times the price in the wallet, one upgrade must leave two.
    const int price = table("skillPoints.json")[std::to_string(fielding + 1)].asInt();
    reopenWith(3 * price, 0);
    goHome();
    for (const char* button : {"BTN_you", "BTN_edit_name", "lastName"}) press(button);
    // Typed without clearing the box, so it is added to the name already there. The screen shows
    // it in capitals.
    run("type -lee");
    for (const char* button :
         {"BTN_okay", "BTN_edit_style", "bat_hand", "BTN_back", "BTN_edit_appearance", "feature_beard",
          "IMAGE_avatar_feature_beard_5_clr.png", "BTN_back", "BTN_back", "BTN_skills", "BTN_upgrade_field_skill"})
        press(button);
    doubleTap("btn_skill_upgrade");
    expectWallet(2 * price, 0);

    relaunchOnHisScreen();
    press("BTN_skills");
    EXPECT_TRUE(shows("-LEE"));
    EXPECT_EQ(amountOn("field_skill_val"), fielding + 1);
    press("BTN_edit_style");
    EXPECT_TRUE(showsImage("BTN_hand_left.png"));
    press("BTN_back");
    press("BTN_edit_appearance");
    EXPECT_TRUE(showsImage("IMAGE_avatar_feature_beard_5_clr.png"));
}

TEST_F(CaptainJourney, NoTypedNameBreaksALabelOrTheSave) {
    press("BTN_you");
    press("BTN_edit_name");
    // The captain as saved before any typing. Each name below must leave him unchanged and the
    // name screen open: an empty one, format specifiers, quotes with a backslash, an emoji, and an
    // accented letter.
    const Json::Value captain = readSave(FileName::kUserData)["captain"];
    for (const char* name : {"", "%s%n%s", "\"O'Neil\\", "Jo\U0001F3CF", "Zo\u00EB"}) {
        retype("lastName", name);
        press("BTN_okay");
        EXPECT_EQ(topScreen(), "captain_name_layer") << name;
        EXPECT_EQ(readSave(FileName::kUserData)["captain"], captain) << name;
        press("PANEL_advice");
    }
    EXPECT_TRUE(shows("ZO"));

    // The box keeps 14 of the 200 letters, and the first name is shown by its initial alone. W is
    // a very wide letter, so this strains the label's width, and it must still end to the left of
    // the edit button.
    for (const char* box : {"firstName", "lastName"}) retype(box, std::string(200, 'w'));
    press("BTN_okay");
    relaunchOnHisScreen();
    const Node label = find("skill_captain_name").value();
    EXPECT_EQ(label.text, "W." + std::string(14, 'W'));
    EXPECT_LT(label.box.maxX(), find("BTN_edit_name").value().box.minX());
}

TEST_F(CaptainJourney, TheSharedPictureShowsHisLookAndCountsForTheOwner) {
    giveOwnersGoal("owner24");
    relaunchOnHisScreen();
    const std::string first = shareHisPicture();
    // Every PNG file begins with the byte 0x89 followed by these three letters.
    EXPECT_THAT(first, testing::StartsWith("\x89PNG"));

    relaunchOnHisScreen();
    EXPECT_TRUE(isOwnersGoalMet());
    // The same look must give the same bytes after a relaunch. Comparing inside EXPECT_TRUE keeps
    // the binary data out of a failure message.
    EXPECT_TRUE(shareHisPicture() == first);
    for (const char* button :
         {"BTN_edit_appearance", "feature_beard", "IMAGE_avatar_feature_beard_5_clr.png", "BTN_back", "BTN_back"})
        press(button);
    EXPECT_FALSE(shareHisPicture() == first);
}

TEST_F(CaptainJourney, HisCareerOffersASignInAndThenHisAchievements) {
    // With sign-in set to be refused, pressing the button must not open the way to the
    // achievements. Clearing the setting further down lets the same press succeed.
    configure("[account]\nanswer = refuse\n");
    relaunchOnHisScreen();
    choose("BTN_stats");
    press("BTN_signin");
    EXPECT_FALSE(canPress("BTN_achievements"));

    configure("");
    relaunchOnHisScreen();
    choose("BTN_stats");
    press("BTN_signin");
    press("BTN_achievements");
    EXPECT_TRUE(shows("These are kept on this computer."));
    press("achievements_close");

    relaunchOnHisScreen();
    choose("BTN_stats");
    // The sign-in outlasts the relaunch, and one button has taken the other's place.
    EXPECT_TRUE(canPress("BTN_achievements") && !canPress("BTN_signin"));
}

TEST_F(CaptainJourney, ScrollingToHisOnlyPastSeasonMeetsTheOwnersGoal) {
    giveOwnersGoal("owner18");
    relaunchOnHisScreen();
    choose("BTN_stats");
    // Opening the screen is not enough: the goal must still be unmet here, so that it is the drag
    // which completes it.
    EXPECT_FALSE(isOwnersGoalMet());
    run("drag 270 700 270 300 1");
    wait(1);
    EXPECT_TRUE(isOwnersGoalMet());
}

} // namespace
