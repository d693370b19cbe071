/*
 * Damages a career's saves one file and one way at a time, or limits the disk, and checks that the
 * game still starts, speaks up when it must and plays on. The fixture plays one career to a screen
 * chosen by the seed, notes its progress, puts it in the background and kills it. Each case then
 * works on its own copy of that folder, so that no damage mixes with another. What the game should
 * say follows from which file was hit and whether it was unreadable or gone.
 */
#include <fstream>
#include <iostream>
#include <ranges>
#include <set>

#include "soak/Soak.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, CutShort, Scrambled };
constexpr std::array kDamages{Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Scrambled};
// Indexed by the value of the enum, so the order must match it: Scrambled is 3 and reads
// "scrambled".
constexpr std::array kDamageNames{"missing", "empty", "cut short", "scrambled"};

/// Where the career is put away, by seed: the screens that the bot plays to from a new game.
const std::vector<std::vector<std::string>> kStages{
    {"season_home_layer"},
    {"daily_bonus_layer", "reward_summary", "match"},
    {"daily_bonus_layer", "reward_summary"},
    {"daily_bonus_layer", "division_change_layer"},
    {"daily_bonus_layer", "recruit_home_layer"},
    {"daily_bonus_layer", "season_summary_layer"},
    {"daily_bonus_layer", "division_change_layer", "season_home_layer", "reward_summary", "coin_toss_screen"},
    {"division_change_layer"}};

/// The player must be told when one of these cannot be read.
const std::set<std::string> kProgress{
    "userData.json",         "userTeam.json",        "divisionData.json",        "teamData.json",
    "divisionActive.json",   "activeTeamsData.json", "starPlayerData.json",      "activeGoalData.json",
    "partialMatchData.json", "matchRewards.json",    "activeDailyBonusData.json"};
/// And when one of these is gone: nothing else shows that the others ever existed.
const std::set<std::string> kMissed{"userData.json", "userTeam.json",       "divisionData.json",
                                    "teamData.json", "divisionActive.json", "activeTeamsData.json"};

/// The saves of the game and of the device, by their usual names.
std::set<std::string> savesOf(const Game& game) {
    // A set, because a save and its "_upload" twin come out under one name: userData_upload.json
    // gives userData.json. Without that ending rfind gives npos and the whole stem stays. Names
    // from the second folder keep its prefix, as in device/x.json.
    std::set<std::string> names;
    for (const fs::path folder : {"", "device"}) {
        for (const auto& entry : fs::directory_iterator(game.saveDir() / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem();
            names.insert(folder / (stem.substr(0, stem.rfind("_upload")) + ".json"));
        }
    }
    return names;
}

/// Gives what is left in the file.
std::string inflict(Damage damage, const Game& game, const std::string& name, Random& chance) {
    std::string text = files().read(game.livePath(name)).value_or("");
    switch (damage) {
        case Damage::Missing:
            // The live path is asked for anew in each round, so whatever file it names next goes
            // too. The loop ends when there was nothing to remove.
            while (fs::remove(game.livePath(name))) {
            }
            return "";
        case Damage::Empty: text.clear(); break;
        // The upper bound is three quarters of the size, so a save of 1000 bytes is cut to 750 at
        // most.
        case Damage::CutShort: text.resize(chance.between(1, static_cast<int>(text.size()) * 3 / 4)); break;
        case Damage::Scrambled:
            // The length stays and every byte is drawn anew.
            std::ranges::generate(text, [&] { return static_cast<char>(chance.below(256)); });
            break;
    }
    // Binary mode keeps the bytes on disk equal to the returned text, which isKept later compares.
    // The temporary stream closes at the end of this statement, before the game is opened.
    std::ofstream(game.livePath(name), std::ios::binary) << text;
    return text;
}

// Tells whether a .damaged file anywhere under the save folder holds exactly these bytes. A file
// of that ending with other contents does not count.
bool isKept(const Game& game, const std::string& text) {
    return std::ranges::any_of(fs::recursive_directory_iterator(game.saveDir()), [&](const auto& entry) {
        return entry.path().extension() == ".damaged" && files().read(entry.path()) == text;
    });
}

int timesLogged(const Game& game, const std::string& text) {
    const std::string log = game.log();
    int times = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++times;
    return times;
}

class DamageSoak : public testing::Test {
protected:
    DamageSoak() {
        career.launch();
        // The default seed 1 takes the second road: daily_bonus_layer, reward_summary, match.
        // Eight seeds in a row cover all the roads.
        for (const std::string& screen : kStages[soakSeed() % kStages.size()]) career.until(screen);
        career.wait(1);
        // Asked while the game still runs. Every later check measures against this answer.
        before = career.progress();
        career.run("background");
        career.kill();
    }

    void tryDamage(const std::string& name, Damage damage) {
        SoakGame game(chance, career);
        // The damage comes after the copy and before the launch, so the career stays whole for the
        // next case and the game meets the damage as it starts.
        const std::string left = inflict(damage, game, name, chance);
        game.open();
        const Json::Value after = game.progress();
        // In the first season, damage to this file may send the player back to the start, so a
        // message is due and progress is not compared. From season 2 on the same damage must pass
        // without a message and cost nothing.
        const bool restartsFirstSeason = name == "firstRunProcess.json" && before["season"] == 1;
        const bool mustTell = restartsFirstSeason || (damage == Damage::Missing ? kMissed : kProgress).contains(name);
        // The bool compares as 1 or 0, so the box must be logged exactly once or not at all. An
        // empty partialMatchData.json calls for one, a missing one for none, since it is in
        // kProgress but not in kMissed.
        EXPECT_EQ(timesLogged(game, "Message box \"Damaged Save\""), mustTell);
        if (!kMissed.contains(name) && !restartsFirstSeason) {
            for (const char* kept : {"season", "results", "dollars", "tokens"})
                EXPECT_EQ(after[kept], before[kept]) << kept;
        }

        // Some damage shows only when the ladder next changes.
        if (soakSize(false, true)) {
            game.until("season_summary_layer");
            game.until("season_home_layer");
        }
        game.play(1);
        game.finish();
        // A missing or emptied file leaves no text to look for. Otherwise the damaged bytes must
        // still be there after a match has been played and saved over them.
        EXPECT_TRUE(left.empty() || isKept(game, left));
    }

    // Declared before the career, which is constructed with it.
    Random chance{static_cast<std::uint32_t>(soakSeed())};
    SoakGame career{chance};
    Json::Value before;
};

} // namespace

TEST_F(DamageSoak, TheGameStartsWithAnySaveDamaged) {
    const int everyNth = soakSize(11, 1);
    int cases = 0;
    int tried = 0;
    for (const std::string& name : savesOf(career)) {
        for (const Damage damage : kDamages) {
            // Eleven shares no factor with the four kinds of damage, so the short form still meets
            // each kind: cases 11, 22, 33 and 44 are cut short, empty, missing and scrambled.
            if (++cases % everyNth != 0) continue;
            ++tried;
            SCOPED_TRACE(name + " " + kDamageNames[static_cast<int>(damage)]);
            EXPECT_NO_THROW(tryDamage(name, damage));
        }
    }
    std::cout << "measured: " << tried << " damaged saves\n";
}

TEST_F(DamageSoak, AFullDiskIsToldOnceAndHarmsNoSave) {
    // No room at all; room for the profile but not for the teams; room for all but the league.
    const std::vector<std::string> limits{"0", "20000", "400000"};
    for (const std::string& bytes : limits | std::views::take(soakSize(2, 3))) {
        SCOPED_TRACE("no file beyond " + bytes + " bytes");
        SoakGame game(chance, career);
        game.launch({"--disk", bytes});
        game.until("message_box");
        EXPECT_TRUE(game.shows("could not be saved"));
        game.press("message_box_OK");
        game.play(1);

        // Copies the folder as the full disk left it. This device is opened without the limit, so
        // it shows whether those saves can still be read.
        SoakGame killedWhileFull(chance, game);
        killedWhileFull.open();
        EXPECT_NE(killedWhileFull.topScreen(), "message_box");
        EXPECT_GE(killedWhileFull.progress()["season"], before["season"]);
        killedWhileFull.play(1);

        game.run("disk -1");
        game.play(1);
        game.run("background");
        // Read after the background command and compared once the game has been opened again, so
        // progress must come through unchanged.
        const Json::Value caughtUp = game.progress();
        game.open();
        EXPECT_EQ(game.progress(), caughtUp);
        game.play(1);
    }
}
