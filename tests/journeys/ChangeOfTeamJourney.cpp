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
    EXPECT_EQ(find(newTeam).value().image, "PANEL_division_position_user.png");

    open();
    until("season_home_layer");
    play(1);
    EXPECT_EQ(readSave("userData.json")["team_id"].asString(), newTeam);
}
