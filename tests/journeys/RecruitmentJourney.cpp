#include <gmock/gmock.h>

#include "support/Journey.h"

namespace {

constexpr const char* kMarket = "recruit_home_layer";

class RecruitmentJourney : public Journey {
protected:
    /// Plays the first season, and opens the market with that much money.
    void openMarket(int dollars, int tokens = 0) {
        launch();
        until("recruitment_upsell_layer");
        editSave("userData.json", [=](Json::Value& user) {
            user["currency"]["zelto_dollars"] = std::to_string(dollars);
            user["currency"]["zelto_tokens"] = std::to_string(tokens);
        });
        relaunch();
    }

    void relaunch() {
        open();
        until(kMarket);
        closeHelp();
    }

    void closeHelp() {
        wait(2);
        if (canPress("PANEL_advice")) press("PANEL_advice");
    }

    /// Opens the card of the first star who can still be had, and gives his id.
    std::string openCard() {
        std::string row;
        for (const Node& node : tree()) {
            if (node.name.starts_with("star_")) row = node.name;
            if (node.image == "BTN_view_star.png") break;
        }
        run("tap " + row);
        awaitScreen("allstar_card_layer");
        closeHelp();
        return row.substr(std::string_view("star_").size());
    }

    /// Moves the opening offer by some steps, and then makes offers.
    std::string negotiate(int steps, int offers) {
        const std::string star = openCard();
        press("BTN_negotiate");
        closeHelp();
        const char* arrow = steps > 0 ? "BTN_arrow_increase_offer" : "BTN_arrow_decrease_offer";
        for (int i = 0; i < std::abs(steps) && canPress(arrow); ++i) press(arrow);
        for (int i = 0; i < offers; ++i) {
            press("BTN_make_offer");
            closeHelp();
        }
        return star;
    }

    int dollars() const { return std::stoi(readSave("userData.json")["currency"]["zelto_dollars"].asString()); }

    std::vector<std::string> signings() const {
        const Json::Value user = readSave("userData.json");
        std::vector<std::string> ids;
        for (const Json::Value& contract : user["single_season_star_players"])
            ids.push_back(contract["player_id"].asString());
        return ids;
    }
};

} // namespace

TEST_F(RecruitmentJourney, EveryEndOfTheTalksSurvivesAKill) {
    openMarket(1'000'000);
    const std::string accepted = negotiate(3, 1);
    const std::string contested = negotiate(-1, 4);
    negotiate(-9, 2);
    EXPECT_EQ(topScreen(), kMarket);

    relaunch();
    EXPECT_THAT(signings(), testing::ElementsAre(accepted, contested));
    EXPECT_EQ(std::ranges::count(tree(), "PANEL_signed_by_you.png", &Node::image), 2);
    EXPECT_TRUE(find("player_gone"));
}

TEST_F(RecruitmentJourney, AStarBoughtWithChangedTokensIsReSignedASeasonLater) {
    openMarket(0, 100);
    const std::string star = openCard();
    press("BTN_season_contract");
    closeHelp();
    press("BTN_confirm_buy");
    wait(3);
    closeHelp();
    EXPECT_EQ(topScreen(), kMarket);
    relaunch();
    ASSERT_THAT(signings(), testing::ElementsAre(star));

    until("re_sign_players_layer");
    editSave("userData.json", [](Json::Value& user) { user["currency"]["zelto_dollars"] = "500000"; });
    open();
    until("re_sign_players_layer");
    closeHelp();
    press("BTN_re-sign_player");
    const int left = dollars();
    EXPECT_LT(left, 500'000);

    open();
    until("re_sign_players_layer");
    closeHelp();
    EXPECT_FALSE(canPress("BTN_re-sign_player"));
    EXPECT_EQ(dollars(), left);
    until("season_home_layer");
    EXPECT_THAT(signings(), testing::ElementsAre(star));
}

TEST_F(RecruitmentJourney, TheUpgradeButtonLeadsToTheAgentAndBack) {
    openMarket(1'000'000);
    run("tap agent_level_2");
    press("BTN_upgrade_agent");
    EXPECT_EQ(topScreen(), "staff_member_simplified_layer");
    until(kMarket);
    EXPECT_TRUE(shows("TAP A PLAYER"));
}
