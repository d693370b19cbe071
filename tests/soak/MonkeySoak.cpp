/*
 * Sends random input into copies of a career, taken at screen after screen along its road, and
 * checks that the bot can still play a match afterwards. The career itself is moved only by the
 * bot, so each copy starts from sound play, whatever the monkey did to the one before. Screens
 * visited and acts made add up in the fixture over all copies, for the line printed at the end.
 */
#include <fstream>
#include <iostream>
#include <set>

#include "soak/Soak.h"

using namespace engine;

namespace {

/// A career's road, on which it is put away at each of these screens in turn. After the first run it goes round.
constexpr std::array kFirstRun{
    "game_intro_screen",     "appearance_home_layer", "select_team_screen", "match",
    "season_home_layer",     "scrollable_pre_match",  "coin_toss_screen",   "season_summary_layer",
    "division_change_layer", "recruit_home_layer"};
constexpr std::array kSeason{
    "season_home_layer",          "scrollable_pre_match",  "coin_toss_screen",  "match",
    "match_end_animation_screen", "scorecard_screen",      "reward_summary",    "season_summary_layer",
    "division_change_layer",      "level_up_reward_layer", "recruit_home_layer"};
constexpr std::array kWindows{"540x960", "540x1170", "768x1024"};
// Each text becomes the device.conf of one copy. The empty one sets nothing.
constexpr std::array kDevices{"", "[account]\nsigned_in = true\n[ads]\nhouse_ads = true\n",
                              "[store]\nanswer = fail\n[video]\nanswer = error\n[cloud]\nfail = upload\n",
                              "[store]\nanswer = buy\n[video]\nanswer = complete\n[account]\nanswer = refuse\n"};

class MonkeySoak : public testing::Test {
protected:
    /// Lets the monkey loose on a copy of the saves, with the bot taking it somewhere else now and then.
    void maul(const SoakGame& career, int bursts, int actsPerBurst) {
        SoakGame game(chance, career);
        // Written before the launch, whose options name this file.
        std::ofstream(game.saveDir() / "device.conf") << chance.pick(kDevices);
        game.standingOptions = {"--size", chance.pick(kWindows), "--config", game.saveDir() / "device.conf"};
        // Early in the first run there may be no userData.json yet, and then there is nothing to
        // edit. The edit comes before the launch, so the game starts with this wealth.
        if (!game.readSave("userData.json").isNull() && chance.percent(50)) {
            game.editSave("userData.json", [](Json::Value& user) {
                user["currency"]["zelto_dollars"] = "20000000";
                user["currency"]["zelto_tokens"] = "3000";
            });
        }

        game.launch();
        for (int burst = 0; burst < bursts; ++burst) {
            // The first burst starts where the career was copied. Later ones go to the season's
            // home or to any of the eleven screens, home included, so with even picks home comes
            // up about 45 times in 100.
            if (burst > 0) game.until(chance.percent(40) ? kSeason.front() : chance.pick(kSeason));
            // A burst counts acts made, not calls: if the monkey quits the game after 30 of 100,
            // the next call asks for 70.
            for (int left = actsPerBurst; left > 0;) left -= letLoose(game, left);
        }
        // Drawing is rare, since starting the renderer costs more than all the rest.
        if (chance.percent(soakSize(0, 10))) game.run("shot " + (game.saveDir() / "shot.png").string());
        game.play(1);
        game.finish();
    }

    int letLoose(SoakGame& game, int mostActs) {
        const Json::Value answer = game.run(format("monkey %d", mostActs));
        for (const Json::Value& screen : answer["visited"]) visited.insert(screen.asString());
        acts += answer["acts"].asInt();
        // Random input can also leave the game. The old run is then put in the background and
        // finished before the next launch on the same saves, so the rest of the burst has a game
        // to act on.
        if (answer["quit"].asBool()) {
            game.run("background");
            game.finish();
            game.launch();
        }
        return answer["acts"].asInt();
    }

    Random chance{static_cast<std::uint32_t>(soakSeed())};
    std::set<std::string> visited;
    int acts = 0;
};

} // namespace

TEST_F(MonkeySoak, TheBotPlaysOnAfterRandomInputAtEveryStage) {
    std::vector<std::string> stages(kFirstRun.begin(), kFirstRun.end());
    for (int season = 0; season < soakSize(1, 2); ++season) stages.insert(stages.end(), kSeason.begin(), kSeason.end());
    const int everyNth = soakSize(7, 1);

    SoakGame career(chance);
    career.launch();
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        // Runs for skipped stages too, since the career has to pass through each screen to reach
        // the next.
        career.until(stages[stage]);
        SCOPED_TRACE(format("from stage %d, %s", stage, stages[stage].c_str()));
        // In the short form there are 21 stages, and seed 1 takes 6, 13 and 20. Seven seeds in a
        // row take every stage once.
        if ((stage + soakSeed()) % everyNth != 0) continue;
        EXPECT_NO_THROW(maul(career, soakSize(2, 4), soakSize(100, 200)));
    }

    std::cout << "measured: " << acts << " random acts on " << visited.size() << " screens:";
    for (const std::string& screen : visited) std::cout << ' ' << screen;
    std::cout << '\n';
}
