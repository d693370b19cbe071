#include <algorithm>

#include "support/Journey.h"

TEST_F(Journey, ATeamChosenAtTheSeasonsEndIsKeptAfterAKill) {
    startCareer();
    const std::string oldTeam = readSave("userData.json")["team_id"].asString();
    until("division_change_layer");
    wait(3);
    press("PANEL_advice");
    press("BTN_change_team");
    run("tap region3");
    until("select_team_confirmation_screen");
    until("division_change_layer");
    const std::string newTeam = readSave("userData.json")["team_id"].asString();
    EXPECT_NE(newTeam, oldTeam);
    // The player's row has taken the new team's name, and a row that the new team had, the player's old one.
    EXPECT_EQ(std::ranges::count(tree(), newTeam, &Node::name), 1);

    open();
    until("season_home_layer");
    play(1);
    EXPECT_EQ(readSave("userData.json")["team_id"].asString(), newTeam);
}
