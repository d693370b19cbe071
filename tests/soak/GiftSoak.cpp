#include <filesystem>
#include <iostream>

#include "disk/JsonFile.h"
#include "engine/base/Json.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "soak/Soak.h"
#include "support/DesktopTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kLink{"--link", "https://gifts.example/WELCOME"};
constexpr int kLinkGiftTokens = 25;
constexpr int kWelcomeBackDollars = 100'000;
constexpr int kWelcomeBackTokens = 5;

struct Wallet {
    int dollars;
    int tokens;

    static Wallet of(const Game& game) {
        const Json::Value currency = game.readSave(FileName::kUserData)["currency"];
        return {std::stoi(currency["zelto_dollars"].asString()), std::stoi(currency["zelto_tokens"].asString())};
    }
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
    return out << wallet.dollars << " dollars and " << wallet.tokens << " tokens";
}

/// A career on the second season's home screen, with the example cloud.
class GiftKills {
public:
    GiftKills() : career_(chance_) {
        fs::copy(sourceFolder() / "docs/examples/cloud", examples_.path());
        freshCloud();
        career_.startCareer();
        career_.kill();
    }

    /// Kills a copy of the career at each file step in turn, from its launch on, while `act` plays; with the writer
    /// behind, so that every save of a frame reaches the disk after the frame's logic. After each kill `recover`
    /// plays a launch on the copy, and `check` looks at what it holds. Stops at the first step that neither `act` nor
    /// the three seconds after it reach. The short form takes every fifth step only. Gives the number of kills.
    int killAtEveryStep(const std::vector<std::string>& options, const std::function<void(Game&)>& act,
                        const std::function<void(Game&)>& recover, const std::function<void(Game&, int)>& check) {
        const int stride = soakSize(5, 1);
        int kills = 0;
        for (int step = 1 + soakSeed() % stride;; step += stride) {
            SoakGame game(chance_, career_);
            game.standingOptions = {"--cloud-dir", cloud_.path()};
            freshCloud();
            std::vector<std::string> killing = options;
            killing.insert(killing.end(), {"--writer-behind", "--kill-at-step", std::to_string(step)});
            game.launch(killing);
            Json::Value last;
            try {
                act(game);
                last = game.tryRun("wait 3");
            } catch (const std::runtime_error& error) {
                if (std::string_view(error.what()).find(R"("error":"killed")") == std::string_view::npos) throw;
                last["error"] = "killed";
            }
            if (last["error"] != "killed") {
                EXPECT_TRUE(last["ok"].asBool()) << toJson(last);
                return kills;
            }
            ++kills;
            recover(game);
            check(game, step);
            if (testing::Test::HasFailure()) return kills;
        }
    }

    Json::Value claims() const {
        return disk::readObject(cloud_.path() / "default.json").value_or(Json::Value())["promos"]["claimed"];
    }

    Game& career() { return career_; }

private:
    void freshCloud() const {
        fs::remove_all(cloud_.path());
        fs::copy(examples_.path(), cloud_.path(), fs::copy_options::recursive);
    }

    Random chance_{static_cast<std::uint32_t>(soakSeed())};
    TemporaryFolder examples_;
    TemporaryFolder cloud_;
    SoakGame career_;
};

} // namespace

TEST(Soak, AKillAtAnyFileStepOfALinksGiftPaysItExactlyOnce) {
    GiftKills kills;
    const Wallet before = Wallet::of(kills.career());
    const int steps = kills.killAtEveryStep(
        kLink, [](Game&) {},
        [](Game& game) {
            // The link comes again, as it does when the player follows it once more.
            game.launch(kLink);
            game.wait(3);
        },
        [&](Game& game, int step) {
            EXPECT_EQ(Wallet::of(game), (Wallet{before.dollars, before.tokens + kLinkGiftTokens}))
                << "killed at step " << step;
            EXPECT_EQ(kills.claims()["WELCOME"].size(), 1U) << "killed at step " << step;
            // Nothing is left owed, nor any claim that the database lacks.
            const Json::Value settings = game.readSave("settings.json");
            for (const char* list : {SettingKey::kGiftsOwed, SettingKey::kGiftClaimsUnrecorded})
                EXPECT_EQ(settings[list].asString(), "") << list << ", killed at step " << step;
        });
    EXPECT_GT(steps, 0);
    if (!testing::Test::HasFailure())
        std::cout << "measured: a link's gift killed at " << steps << " file steps, paid once each time\n";
}

TEST(Soak, AKillAtAnyFileStepOfTheWelcomeBackGiftPaysItExactlyOnce) {
    GiftKills kills;
    kills.career().editSave("settings.json",
                            [](Json::Value& values) { values[SettingKey::kWelcomeBackBonus] = "true"; });
    const Wallet before = Wallet::of(kills.career());
    const auto collect = [](Game& game) {
        game.awaitScreen("welcome_back_layer");
        game.run("wait 1");
        game.run("tap BTN_collect_small");
    };
    const int steps = kills.killAtEveryStep(
        {}, collect,
        [&](Game& game) {
            game.open();
            if (game.topScreen() == "welcome_back_layer") {
                collect(game);
                game.wait(3);
            }
        },
        [&](Game& game, int step) {
            EXPECT_NE(game.readSave("settings.json")[SettingKey::kWelcomeBackBonus], "true")
                << "still owed, killed at step " << step;
            EXPECT_EQ(Wallet::of(game),
                      (Wallet{before.dollars + kWelcomeBackDollars, before.tokens + kWelcomeBackTokens}))
                << "killed at step " << step;
        });
    EXPECT_GT(steps, 0);
    if (!testing::Test::HasFailure())
        std::cout << "measured: the welcome-back gift killed at " << steps << " file steps, paid once each time\n";
}
