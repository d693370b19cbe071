/*
 * Runs the game against a local copy of the example cloud folder and, for promotions, a small web
 * host, and checks backups, gifts, bats and ads. The test's own game and a second one, the tablet,
 * share that folder, so what one backs up the other can restore. Tests change the services by
 * rewriting the settings file before a launch, which is how sign-in, house ads and failures are
 * switched on. Results are read from the screens, the saves, the log and the cloud's database.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "disk/JsonFile.h"
#include "framework/FileNames.h"
#include "support/DesktopTest.h"
#include "support/Journey.h"
#include "support/WebHost.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr double kTransferSeconds = 15;
constexpr const char* kHome = "season_home_layer";
constexpr const char* kRestoreOffer = "restore_data_popup";
constexpr const char* kBatsDatabase = "blockchain_app_instance.json";
constexpr const char* kSignedIn = "[account]\nsigned_in = true\n";

/// Follows docs/services.md: the example cloud folder, shared by this device and a second one.
class Online : public Journey {
protected:
    Online() {
        // Each test works on its own copy, so it can change the database without touching the
        // examples.
        fs::copy(sourceFolder() / "docs/examples/cloud", cloud.path());
        configure("");
        standingOptions = {"--cloud-dir", cloud.path(), "--config", cloud.path() / "settings.conf"};
        tablet.standingOptions = standingOptions;
    }

    // The file is written anew each time, so the settings of an earlier call are gone. Sections
    // that must hold together have to be passed in one string.
    void configure(const std::string& settings) const { std::ofstream(cloud.path() / "settings.conf") << settings; }

    Json::Value database(const char* file = "default.json") const {
        return disk::readObject(cloud.path() / file).value();
    }

    static int tokensOf(const Game& game) {
        return std::stoi(game.readSave(FileName::kUserData)["currency"]["zelto_tokens"].asString());
    }

    // Takes the game as a parameter, so that it serves this device and the others alike.
    static void pressInSettings(Game& game, const char* button) {
        game.until(kHome);
        game.press("BTN_settings");
        game.press(button);
    }

    void backUpOneMatch() {
        startCareer();
        pressInSettings(*this, "BTN_signin");
        play(1);
        wait(kTransferSeconds);
        // The first backup has version 0, and later checks count from it. A failed assertion here
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(database()["users"]["player"]["stableVersion"], 0);
    }

    /// Serves docs/examples/web, with its picture drawn at that zoom.
    void serveExamples(WebHost& web, const char* zoom = "1") const {
        web.serve(WebHost::kRatingsPath, 200, WebHost::example(WebHost::kRatingsPath));
        // The example names a fixed local address for its pictures, which is replaced by the
        // address this host really has.
        web.serve(WebHost::kPromosPath, 200,
                  std::regex_replace(WebHost::example(WebHost::kPromosPath), std::regex("http://localhost:8000"),
                                     web.address()));
        // The picture is kept as a vector drawing and turned into a PNG on the spot, which needs
        // rsvg-convert on the machine.
        web.serve("/tile.png", 200,
                  Process({"rsvg-convert", "-z", zoom, sourceFolder() / "docs/examples/web/tile.svg"}).readAll());
        configure("[web]\nstatic_data_host = " + web.address() + "\n[pages]\nrating = https://store.test/rate\n");
    }

    // Declared before the tablet and so destroyed after it, since the tablet's options point into
    // this folder.
    TemporaryFolder cloud;
    Game tablet;
};

TEST_F(Online, ACareerIsBackedUpRestoredOnAnEmptyDeviceAndPlayedOn) {
    backUpOneMatch();
    const Json::Value squad = readSave(FileName::kUserTeam);

    configure(kSignedIn);
    tablet.skip(3600);
    tablet.launch();
    tablet.awaitScreen(kRestoreOffer);
    tablet.press("BTN_yes");
    EXPECT_EQ(tablet.topScreen(), "backup_data_loading_layer");
    tablet.wait(kTransferSeconds);
    tablet.until(kHome);
    EXPECT_TRUE(tablet.shows("Played 1 of 5"));
    EXPECT_EQ(tablet.readSave(FileName::kUserTeam), squad);
    EXPECT_EQ(tokensOf(tablet), tokensOf(*this));

    tablet.play(1);
    tablet.wait(kTransferSeconds);
    // The restored career goes on being backed up from the second device: version 1 follows the
    // version 0 it was restored from.
    EXPECT_EQ(database()["users"]["player"]["stableVersion"], 1);
    tablet.open();
    tablet.wait(3);
    // The latest backup is now the tablet's own, so there is nothing to offer it.
    EXPECT_THAT(tablet.screens(), Not(Contains(kRestoreOffer)));
    tablet.until(kHome);
    EXPECT_TRUE(tablet.shows("Played 2 of 5"));
}

TEST_F(Online, AFailedRestoreLosesNeitherCareerAndIsOfferedAgain) {
    backUpOneMatch();

    // Only one of the files fails to download, so the restore breaks off partway rather than at
    // its start.
    configure("[cloud]\nfail = download:userTeam\n");
    tablet.launch();
    pressInSettings(tablet, "BTN_signin");
    tablet.awaitScreen(kRestoreOffer);
    tablet.press("BTN_yes");
    tablet.awaitScreen("message_box");
    EXPECT_TRUE(tablet.shows("could not be restored"));
    // The tablet's own new career goes on to its daily bonus, and the backup must still have
    // version 0, so neither has replaced the other.
    tablet.until("daily_bonus_layer");
    tablet.wait(kTransferSeconds);
    EXPECT_EQ(database()["users"]["player"]["stableVersion"], 0);

    configure("");
    tablet.launch();
    tablet.awaitScreen(kRestoreOffer);
    tablet.press("BTN_yes");
    tablet.wait(kTransferSeconds);
    tablet.until(kHome);
    EXPECT_TRUE(tablet.shows("Played 1 of 5"));
}

TEST_F(Online, AnOfferThatComesDuringAMatchCanBeTakenOrDeclined) {
    backUpOneMatch();
    // The match is begun signed out, so that no offer comes before it. The second launch is signed
    // in and returns to the match, where the offer waits until the panel is pressed.
    const auto launchIntoMatch = [this](Game& game) {
        configure("");
        game.launch();
        game.until("match");
        configure(kSignedIn);
        game.launch();
        game.wait(5);
        ASSERT_EQ(game.screens().front(), "match");
        game.press("PANEL_advice");
    };

    launchIntoMatch(tablet);
    tablet.press("BTN_yes");
    tablet.wait(kTransferSeconds);
    tablet.until(kHome);
    EXPECT_TRUE(tablet.shows("Played 1 of 5"));

    Game laptop;
    laptop.standingOptions = standingOptions;
    launchIntoMatch(laptop);
    laptop.press("BTN_no");
    laptop.play(2);
    laptop.wait(kTransferSeconds);
    // Having declined, the laptop goes on with its own career, and its backup becomes the next
    // version after 0.
    EXPECT_THAT(laptop.log(), HasSubstr("Stable version set to: 1"));
}

TEST_F(Online, AGiftLinkPaysOnce) {
    const auto follow = [this](const std::string& code) {
        launch({"--link", "https://gifts.example/" + code});
        wait(3);
    };
    open();
    until(kHome);
    const int before = tokensOf(*this);

    // Only the first link pays. From 30 tokens, say, the balance must be 55 after each of the
    // three.
    for (const auto& [code, message] : {std::pair{"WELCOME", "Gift Collected"},
                                        {"WELCOME", "Gift Already Collected"},
                                        {"LASTYEAR", "Gift Expired"}}) {
        follow(code);
        EXPECT_TRUE(shows(message)) << message;
        EXPECT_EQ(tokensOf(*this), before + 25) << message;
        press("message_box_OK");
    }
    // Two dots would be a step up in a path rather than the name of a gift, so they must be
    // refused without any message box.
    follow("..");
    EXPECT_NE(topScreen(), "message_box");
    EXPECT_THAT(log(), HasSubstr("refused a code"));
}

TEST_F(Online, AGiftThatCannotBeCheckedIsKeptAndPaidOnceItCanBe) {
    open();
    until(kHome);
    const int before = tokensOf(*this);
    // The game cannot find out whether the gift was claimed before, so it may neither pay it nor
    // drop it.
    configure("[cloud]\nfail = read:claimed\n");
    launch({"--link", "https://gifts.example/WELCOME"});
    wait(3);
    EXPECT_TRUE(shows("Gift Waiting"));
    EXPECT_EQ(tokensOf(*this), before);

    // The link came once; the next launch checks the gift again by itself.
    configure("");
    open();
    wait(3);
    EXPECT_TRUE(shows("Gift Collected"));
    EXPECT_EQ(tokensOf(*this), before + 25);
    // One more launch shows that the paid gift is no longer waiting.
    open();
    wait(3);
    EXPECT_NE(topScreen(), "message_box");
    EXPECT_EQ(tokensOf(*this), before + 25);
}

TEST_F(Online, ASpecialBatIsOfferedUsedCountedAndTakenAway) {
    const auto captainsBat = [this] { return readSave(FileName::kUserData)["captain"]["bat"].asString(); };
    startCareer();
    pressInSettings(*this, "BTN_Facebook_Login");
    awaitScreen("blockchain_bat_popup_layer");
    EXPECT_TRUE(shows("THUNDERCLAP"));
    press("BTN_okay");
    EXPECT_EQ(captainsBat(), "1003");

    // The captain has to face some balls, or the figures compared below would all be zero.
    editSave(FileName::kUserData, [](Json::Value& save) { save["captain"]["batOrder"] = "0"; });
    open();
    play(1);
    const Json::Value figures = database(kBatsDatabase)["bats"]["42"]["0x5eed"];
    const Json::Value innings = readSave(FileName::kUserData)["captain"]["divisionStats"]["batting_stats"];
    EXPECT_GT(figures["ballsFaced"].asInt(), 0);
    // Compared as text, because the cloud's figures and those of the save need not be stored as
    // the same type.
    EXPECT_EQ(figures["ballsFaced"].asString(), innings["balls_faced"].asString());
    EXPECT_EQ(figures["runsHit"].asString(), innings["runs_scored"].asString());

    // An empty database takes the bat away, and coming back to the foreground must be enough for
    // the game to notice.
    disk::writeObject(cloud.path() / kBatsDatabase, Json::objectValue);
    run("background");
    run("foreground");
    awaitScreen("blockchain_info_popup_layer");
    EXPECT_TRUE(shows("no longer in your account"));
    press("BTN_okay");
    EXPECT_EQ(captainsBat(), "2");
    EXPECT_THAT(log(), Not(HasSubstr("local-token")));
}

TEST_F(Online, APromotionFitsItsPlaceAndOutlastsAnUnchangedAndAFailingHost) {
    WebHost web;
    serveExamples(web);
    startCareer();
    play(1);
    until(kHome);
    wait(1);
    const engine::Rect tile = find("BTN_cross_promo").value().box;
    EXPECT_LT(tile.maxX(), find("PANEL_next_bonus").value().box.minX());
    EXPECT_FALSE(tile.intersects(find("TITLE_division_01").value().box)) << "the division's badge shows";
    press("BTN_cross_promo");
    EXPECT_THAT(log(), HasSubstr("Opening https://example.com/"));
    // One request each for the ratings, the promotions and the picture.
    EXPECT_THAT(web.takeRequests(), SizeIs(3));

    web.serve(WebHost::kRatingsPath, 304);
    web.serve(WebHost::kPromosPath, 500);
    open();
    play(1);
    // Both requests end in a date, as HTTP writes it, with which a host can answer 304 for "not
    // changed". The picture is not asked for again, and the promotion stays although its list now
    // fails with 500.
    EXPECT_THAT(web.takeRequests(), ElementsAre(EndsWith("GMT"), EndsWith("GMT")));
    until(kHome);
    EXPECT_TRUE(find("BTN_cross_promo"));
}

TEST_F(Online, TheRatingPromptComesOnceInDivisionThirteen) {
    WebHost web;
    serveExamples(web);
    launch({"--timing-error", "0"});
    until("rating_prompt_layer");
    EXPECT_EQ(readSave(FileName::kUserData)["current_division_logo"], "TITLE_division_13");
    press("BTN_rate");
    EXPECT_THAT(log(), HasSubstr("Opening https://store.test/rate"));
    EXPECT_EQ(readSave(FileName::kUserData)["has_user_rated_app"], "true");
    // The prompt must be gone once the rating is given, and the save remembers the answer.
    EXPECT_THAT(screens(), Not(Contains("rating_prompt_layer")));
}

TEST_F(Online, HouseAdsShowAfterAMatchAndAtLaunchAndThenGiveTheGameBack) {
    configure("[ads]\nhouse_ads = true\n");
    startCareer();
    until("house_ad");
    press("house_ad_close");
    EXPECT_EQ(screens().front(), kHome);

    launch();
    awaitScreen("cross_promo_ad");
    press("BTN_dismiss");
    EXPECT_FALSE(find("cross_promo_ad"));
    EXPECT_EQ(screens().front(), kHome);
}

TEST_F(Online, TheLaunchAdMakesWayForTheRestoreOffer) {
    backUpOneMatch();
    tablet.startCareer();
    // Sign-in and ads go into one string, as a second call would wipe out the first.
    configure(std::string(kSignedIn) + "[ads]\nhouse_ads = true\n");
    tablet.launch();
    tablet.wait(6);
    ASSERT_EQ(tablet.topScreen(), kRestoreOffer);
    tablet.press("BTN_no");
    // The offer lies on top of the ad, so declining it brings the ad back into view rather than
    // the home screen.
    EXPECT_EQ(tablet.topScreen(), "cross_promo_ad");
    tablet.press("BTN_dismiss");
    EXPECT_EQ(tablet.screens().front(), kHome);
}

TEST_F(Online, AchievementsAreCountedWhileSignedInAndListed) {
    // Signed in before the career starts, so that its very first match already counts towards the
    // achievements.
    configure(kSignedIn);
    startCareer();
    for (const char* button : {"BTN_you", "BTN_stats"}) press(button);
    press("BTN_achievements");
    EXPECT_EQ(topScreen(), "achievements");
    EXPECT_TRUE(shows("Runs 5000"));
    EXPECT_TRUE(shows("unlocked"));
}

} // namespace
