#include "support/Journey.h"

namespace {

class ClubJourney : public Journey {
protected:
    void startWithDollars(int dollars) {
        startCareer();
        editSave("userData.json",
                 [&](Json::Value& user) { user["currency"]["zelto_dollars"] = std::to_string(dollars); });
        relaunchOnTeamScreen();
    }

    void relaunchOnTeamScreen() {
        open();
        until("season_home_layer");
        choose("BTN_team");
    }

    /// Presses the button, and closes any help that this opens.
    void choose(const std::string& button) {
        press(button);
        if (canPress("PANEL_advice")) press("PANEL_advice");
    }

    /// The names on the small cards of one panel picture, in the order they were made.
    std::vector<std::string> namesOnCards(const std::string& image) {
        std::vector<std::string> names;
        bool wantsName = false;
        for (const Node& node : tree()) {
            wantsName |= node.image == image;
            if (wantsName && node.text.size() > 2) {
                names.push_back(node.text);
                wantsName = false;
            }
        }
        return names;
    }
    std::vector<std::string> eleven() { return namesOnCards("PANEL_player_team_small.png"); }
    std::string saved(const char* section, const char* key) const {
        return readSave("userData.json")[section][key].asString();
    }
};

TEST_F(ClubJourney, ANewOrderABenchPlayerAndASpecialPlayerSurviveAKill) {
    startWithDollars(500'000);
    std::vector<std::string> expected = eleven();
    ASSERT_EQ(expected.size(), 11U);

    run("drag 120 190 270 190 2");
    wait(1);
    std::swap(expected[0], expected[1]);

    for (const auto& [card, action, offer, place] : {std::tuple{"bench_player1", "BTN_add_to_team", 3, 10},
                                                     {"special_player1", "BTN_one_match_contract", 0, 11}}) {
        choose("BTN_more_players");
        expected[place - 1] = namesOnCards("PANEL_player_default_small.png").at(offer);
        choose(card);
        choose(action);
        choose("player_card_" + std::to_string(place));
        EXPECT_EQ(topScreen(), "manage_team");
    }

    relaunchOnTeamScreen();
    EXPECT_EQ(eleven(), expected);
    EXPECT_LT(std::stoi(saved("currency", "zelto_dollars")), 500'000);
    choose("BTN_more_players");
    EXPECT_FALSE(canPress("special_player1"));
}

TEST_F(ClubJourney, NewStaffSurviveAKillAndAShortfallIsMadeUpOnTheWay) {
    constexpr int kThreeCoachesAndMostOfAnAgent = 370'000;
    startWithDollars(kThreeCoachesAndMostOfAnAgent);
    for (const char* button : {"bat_upgrade", "btn_upsell_upgrade", "BTN_back", "bowl_upgrade", "btn_upsell_upgrade",
                               "BTN_back", "field_upgrade", "btn_upsell_upgrade", "BTN_back", "BTN_more_players",
                               "agent_upgrade", "btn_upsell_upgrade", "BTN_confirm_buy", "BTN_back", "BTN_back",
                               "BTN_staff", "PANEL_staff_menu_assistant", "BTN_assistant_02", "BTN_confirm_buy"})
        choose(button);

    relaunchOnTeamScreen();
    for (const char* coach : {"bat_coach_level", "bowl_coach_level", "field_coach_level"})
        EXPECT_EQ(saved("staff", coach), "1") << coach;
    EXPECT_EQ(saved("staff", "team_agent_level"), "2");
    EXPECT_EQ(readSave("userTeam.json")["coachField"].asString(), "1");
    choose("BTN_staff");
    EXPECT_TRUE(shows("JAMIE"));
}

} // namespace
