/*
 * Buys players and staff on the club's screens, launches the game again and checks that cards,
 * balances and staff levels are as they were left. The first two tests set both balances
 * beforehand, so that the wallet left at the end proves what each purchase cost. The last test
 * buys nothing on purpose: it walks many button paths with double taps and looks at the open
 * screens after each step.
 */
#include <gmock/gmock.h>

#include <set>

#include "WalletJourney.h"

namespace {

class ClubJourney : public WalletJourney {
protected:
    void startWith(int tokenBalance, int dollarBalance) {
        startCareer();
        reopenWith(tokenBalance, dollarBalance);
        goHome();
        choose("BTN_team");
    }

    void relaunchOnTeamScreen() {
        open();
        goHome();
        choose("BTN_team");
    }

    /// The names on the small cards of one panel picture, in the order they were made.
    std::vector<std::string> namesOnCards(const std::string& image) {
        std::vector<std::string> names;
        // The flag goes up at the panel picture and comes down at the first text longer than two
        // characters, so a card gives one name. A short text such as "87" between the picture and
        // the name is passed over.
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
};

TEST_F(ClubJourney, ANewOrderABenchPlayerAndASpecialPlayerSurviveAKill) {
    constexpr int kPurse = 5'000'000;
    startWith(0, kPurse);
    // A model of the eleven, changed beside each action on the screen and compared only after the
    // relaunch.
    std::vector<std::string> expected = eleven();
    ASSERT_EQ(expected.size(), 11U);

    run("drag 120 190 270 190 2");
    wait(1);
    std::swap(expected[0], expected[1]);

    int fee = 0;
    // The offer counts from 0 in the list of cards, the place from 1 in the team. Place 10
    // therefore changes expected[9] and is tapped as player_card_10.
    for (const auto& [card, action, offer, place] : {std::tuple{"bench_player1", "BTN_add_to_team", 3, 10},
                                                     {"special_player1", "BTN_one_match_contract", 0, 11}}) {
        choose("BTN_more_players");
        // The name has to be read while the list is still on screen, before the card is chosen.
        // With too few cards, at() throws rather than compare a wrong name.
        expected[place - 1] = namesOnCards("PANEL_player_default_small.png").at(offer);
        choose(card);
        if (find("one_match_contract_cost")) fee = amountOn("one_match_contract_cost");
        choose(action);
        doubleTap("player_card_" + std::to_string(place));
        wait(1);
        EXPECT_EQ(topScreen(), "manage_team");
    }

    relaunchOnTeamScreen();
    EXPECT_EQ(eleven(), expected);
    // Without this check, a cost that was never found would leave the fee at 0, and the next line
    // would accept a signing that took no money.
    EXPECT_GT(fee, 0);
    EXPECT_EQ(dollars(), kPurse - fee);
    choose("BTN_more_players");
    EXPECT_FALSE(canPress("special_player1"));
}

TEST_F(ClubJourney, NewStaffSurviveAKillAndAShortfallIsMadeUpOnTheWay) {
    constexpr int kMissing = 12'345;
    // The dollars fall 12,345 short of the three coaches and the agent, and the tokens cover that
    // gap, the assistant and one more. One token and no dollars must be left, so a double tap that
    // paid twice would show.
    startWith(tokensFor(kMissing) + staffPrice("assistant", 2) + 1,
              staffPrice("batting", 1) + staffPrice("bowling", 1) + staffPrice("fielding", 1) + staffPrice("agent", 2) -
                  kMissing);
    const auto buy = [this](const char* button) {
        doubleTap(button);
        wait(1);
        closeHelp();
    };
    for (const char* coach : {"bat_upgrade", "bowl_upgrade", "field_upgrade"}) {
        choose(coach);
        buy("btn_upsell_upgrade");
        choose("BTN_back");
    }
    for (const char* button : {"BTN_more_players", "agent_upgrade", "btn_upsell_upgrade"}) choose(button);
    buy("BTN_confirm_buy");
    for (const char* button : {"BTN_back", "BTN_back", "BTN_staff", "PANEL_staff_menu_assistant", "BTN_assistant_02"})
        choose(button);
    buy("BTN_confirm_buy");
    expectWallet(1, 0);

    for (const char* coach : {"bat_coach_level", "bowl_coach_level", "field_coach_level"})
        EXPECT_EQ(saved("staff", coach), 1) << coach;
    EXPECT_EQ(saved("staff", "team_agent_level"), 2);
    EXPECT_EQ(readSave("userTeam.json")["coachField"].asString(), "1");
    relaunchOnTeamScreen();
    choose("BTN_staff");
    EXPECT_TRUE(shows("JAMIE"));
}

TEST_F(ClubJourney, ADoubleTapNeverOpensAScreenTwice) {
    const std::vector<std::vector<std::string>> roads{
        {"BTN_team", "bat_upgrade", "btn_upsell_upgrade"},
        {"BTN_team", "BTN_more_players", "bench_player1", "BTN_add_to_team"},
        {"BTN_team", "BTN_more_players", "special_player1", "BTN_one_match_contract", "BTN_confirm_buy"},
        {"BTN_team", "BTN_staff", "PANEL_staff_menu_assistant", "BTN_assistant_02"},
        {"BTN_you", "BTN_skills", "BTN_upgrade_field_skill", "btn_skill_upgrade", "BTN_get_more"},
        {"BTN_you", "BTN_edit_style", "BTN_edit_name"},
        {"BTN_you", "BTN_edit_appearance", "feature_nose"},
        {"BTN_you", "BTN_stats"},
        {"BTN_you", "BTN_share_avatar"},
        {"BTN_goals"},
        {"BTN_store"},
        {"BTN_settings", "BTN_credits"},
    };
    startCareer();
    // Both balances are zero, so the buying buttons have nothing to spend and must still lead to
    // another screen.
    reopenWith(0, 0);
    for (const auto& road : roads) {
        goHome();
        for (const std::string& button : road) {
            SCOPED_TRACE(button);
            // Read before the tap, since every button on a road must change the top screen; the
            // next button is looked for on the screen it opens.
            const std::string from = topScreen();
            doubleTap(button);
            wait(0.8);
            EXPECT_NE(topScreen(), from);
            EXPECT_EQ(std::set(screens().begin(), screens().end()).size(), screens().size())
                << testing::PrintToString(screens());
            closeHelp();
        }
    }
}

} // namespace
