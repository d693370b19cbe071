#include <iostream>

#include "soak/Soak.h"

using namespace engine;

TEST(Soak, TheBotPlaysAWholeCareer) {
    const int seasons = soakSize(2, 20);
    Random chance(soakSeed());
    SoakGame game(chance);
    // From deadly to clumsy, so that careers go down as well as up.
    game.launch({"--timing-error", std::to_string(1 + soakSeed() % 4)});

    int matches = 0;
    for (; game.progress()["season"].asInt() <= seasons; ++matches) game.play(1);
    game.finish();

    EXPECT_EQ(game.readSave("userData.json")["season_stats"].size(), seasons);
    std::cout << "measured: " << seasons << " seasons, " << matches << " matches\n";
}
