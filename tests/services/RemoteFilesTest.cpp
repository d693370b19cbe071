/*
 * Runs the game against a local web host and checks the files it downloads: ratings, promotions
 * and promotion pictures. The host's list of requests shows what was asked for, and the save
 * folder shows what was kept. A refresh must replace a file only with a usable answer, and must
 * remember the time of a download only if the file was stored. The simulated clock decides both
 * the dates sent with requests and which promotions are current.
 */
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/ScreenName.h"
#include "framework/SettingKeys.h"
#include "framework/support/SaveTransaction.h"
#include "host/Config.h"
#include "services/host/Helper.h"
#include "services/promotions/CrossPromoManager.h"
#include "services/promotions/RatingsPromptManager.h"
#include "services/web/MOXGameDataUtility.h"
#include "services/web/MOXTimeStampsData.h"
#include "support/DesktopTest.h"
#include "support/WebHost.h"

using namespace engine;
using namespace testing;

namespace {

/// The game with a static data host.
class RemoteFiles : public DesktopTest, protected WebHost {
protected:
    RemoteFiles() {
        host::config().set("web.static_data_host", address());
        hear(EventName::kGameDataUpdateCompleted);
    }

    /// Waits for every answer first.
    std::vector<std::string> takeRequests() {
        // The requests are answered in real time while frames advance the game, so the loop has to
        // wait a little and also run frames until nothing is pending.
        while (http().busy()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            runFrames(1);
        }
        return WebHost::takeRequests();
    }

    /// One launch's refresh, which must always announce its end.
    std::vector<std::string> refresh() {
        MOXGameDataUtility utility;
        utility.initializeMOXGameDataUtility();
        utility.scheduleGameDataUpdate();
        runSeconds(1.1);
        const std::vector<std::string> requests = takeRequests();
        // Takes the count and resets it, so each refresh is checked for exactly one announcement.
        EXPECT_EQ(std::exchange(heard[EventName::kGameDataUpdateCompleted], 0), 1);
        // Records the version that did this refresh. The next one can then ask only for changes,
        // unless the version is different by then.
        settings().setText(SettingKey::kAppVersion, KZ::Helper::getInstance()->getVersionBuild());
        return requests;
    }

    void writePromos(const std::vector<std::string>& pictures, const char* start = "2026-06-14",
                     const char* end = "2026-06-16") {
        std::string promos;
        for (const std::string& picture : pictures) {
            promos += format(
                R"(%s{"image": {"default": "%s/%s"}, "link": {"url": "https://a.test"}, "dates": {"start": "%s", "end": "%s"}})",
                promos.empty() ? "" : ",", address().c_str(), picture.c_str(), start, end);
        }
        writeSave(FileName::kPromos, R"({"home_screen": [{"store": "google", "promos": [)" + promos + "]}]}");
    }

    // Gives an empty name when there is nothing to show on the screen.
    static std::string pictureFor(const CrossPromoManager& promos, e_ScreenName screen = e_ScreenName::SeasonHome) {
        std::string picture, link;
        return promos.getPromoToDisplay(screen, picture, link) ? picture : "";
    }

    static std::string aPicture() { return files().readResource("HUD_token.png").value(); }
};

TEST_F(RemoteFiles, AreFetchedOnceAndThenOnlyIfModified) {
    serve(kRatingsPath, 200, example(kRatingsPath));
    serve(kPromosPath, 200, example(kPromosPath));
    // The request text ends in a blank where the date would follow, so these first requests carry
    // no date.
    EXPECT_THAT(refresh(), UnorderedElementsAre(EndsWith("rating.json "), EndsWith("promos.json ")));
    EXPECT_FALSE(RatingsPromptManager().isRatingPromptEnable("0.9.0"));
    EXPECT_TRUE(RatingsPromptManager().isRatingPromptEnable("1.0.0"));

    engine::clock().advance(86400);
    serve(kRatingsPath, 304);
    serve(kPromosPath, 200, "{}");
    // Both requests carry the time of the first download, a day earlier. The 304 keeps the stored
    // ratings, yet the next refresh sends the new day for both files, so that answer counts as up
    // to date too.
    EXPECT_THAT(refresh(), Each(MatchesRegex(".* Mon, 15 Jun 2026 12:00:.. GMT")));
    EXPECT_EQ(readSave(FileName::kRatings), example(kRatingsPath));
    EXPECT_EQ(readSave(FileName::kPromos), "{}");
    EXPECT_THAT(refresh(), Each(HasSubstr("Tue, 16 Jun 2026")));

    // After a change of version the files are requested without a date, and so in full.
    host::config().set("device.version", "2.0");
    EXPECT_THAT(refresh(), Each(EndsWith(".json ")));
}

TEST_F(RemoteFiles, AFailedRefreshKeepsWhatWasThere) {
    refresh();
    writeSave(FileName::kRatings, "[]");
    writeSave(FileName::kPromos, "{}");

    // Ratings must be an array, and an answer with status 500 is not stored even though its body
    // is JSON.
    serve(kRatingsPath, 200, R"({"not": "an array"})");
    serve(kPromosPath, 500, R"({"error": 1})");
    refresh();
    // Thousands of open brackets test the parser's handling of deep nesting; the answer must be
    // turned down like other bad text.
    serve(kRatingsPath, 200, std::string(5000, '['));
    serve(kPromosPath, 200, "<html>");
    refresh();
    host::config().set("web.static_data_host", "");
    EXPECT_THAT(refresh(), IsEmpty());
    device->setOnline(false);
    refresh();

    EXPECT_EQ(readSave(FileName::kRatings) + readSave(FileName::kPromos), "[]{}");
    EXPECT_EQ(MOXTimeStampsData().getDownloadTimeStampForRatingsJSON(), 0);
    EXPECT_EQ(takeMessage(), "");

    // A download that the disk will not take is no fresher than before.
    device->setOnline(true);
    host::config().set("web.static_data_host", address());
    serve(kRatingsPath, 200, example(kRatingsPath));
    // Fails the disk steps for names that start with "ratings" and lets the others pass. The
    // stored time must stay 0, or later refreshes would ask only for changes to a file that was
    // never saved.
    files().setStepHook(
        [](FileStep, const auto& a_path) { return !a_path.filename().string().starts_with("ratings"); });
    refresh();
    files().setStepHook(nullptr);
    EXPECT_EQ(MOXTimeStampsData().getDownloadTimeStampForRatingsJSON(), 0);
    finishInterruptedSave();
    runFrames(2);

    // A time stamp file that is cut short reads as 0, the same as no download at all.
    writeSave(FileName::kTimeStamps, "{\"rating_prompt\": ");
    EXPECT_EQ(MOXTimeStampsData().getDownloadTimeStampForRatingsJSON(), 0);
    EXPECT_TRUE(logged("failed to parse the JSON object.\n* Line 1, Column")) << "with the parser's messages";
}

TEST_F(RemoteFiles, OfflineAGetTellsThePlayerAndAPostDoesNot) {
    device->setOnline(false);
    EXPECT_FALSE(KZ::Http::getInstance()->postRequest(address(), "{}", nullptr, ""));
    EXPECT_EQ(takeMessage(), "");
    // The callback must not run when the device is offline; the player is told instead.
    HttpManagerWrapper::downloadFileFromUrl(address(), "tag", [](const HttpResponse&) { FAIL(); });
    EXPECT_THAT(takeMessage(), HasSubstr("connected to the Internet"));
    EXPECT_THAT(takeRequests(), IsEmpty());
}

TEST_F(RemoteFiles, APromotionShowsBetweenItsDatesOnceItsPictureIsHere) {
    serve("/tile.png", 200, aPicture());
    // Two promotions share one picture, which must be requested only once.
    writePromos({"tile.png", "tile.png"});
    const CrossPromoManager promos;
    // The picture is still on its way, so there is nothing to show yet. Taking the requests waits
    // for it.
    EXPECT_EQ(pictureFor(promos), "");
    EXPECT_THAT(takeRequests(), SizeIs(1));
    EXPECT_THAT(pictureFor(promos), MatchesRegex("tile_[0-9a-f]{8}\\.png"));
    EXPECT_EQ(pictureFor(promos, e_ScreenName::NotEnoughEnergyDrinks), "");

    // The clock stands at 15 June, and neither a promotion starting that day nor one ending that
    // day is shown, while the one from the 14th to the 16th was.
    writePromos({"tile.png"}, "2026-06-15", "2026-06-20");
    EXPECT_EQ(pictureFor({}), "");
    writePromos({"tile.png"}, "2026-06-01", "2026-06-15");
    EXPECT_EQ(pictureFor({}), "");
}

TEST_F(RemoteFiles, TwoPicturesOfOneNameEachKeepTheirOwnFile) {
    const std::string other = files().readResource("HUD_cash.png").value();
    serve("/a/tile.png", 200, aPicture());
    serve("/b/tile.png", 200, other);
    writePromos({"a/tile.png", "b/tile.png"});
    std::set<std::string> shown;
    {
        const CrossPromoManager promos;
        EXPECT_THAT(takeRequests(), UnorderedElementsAre("/a/tile.png ", "/b/tile.png "));
        // A pick may give either promotion, so enough are made that both are practically certain
        // to turn up.
        for (int pick = 0; pick < 40; ++pick) shown.insert(pictureFor(promos));
    }
    ASSERT_EQ(shown.size(), 2U);
    std::set<std::string> pictures;
    // Different names are not enough: the contents are compared too, so that one download cannot
    // have overwritten the other.
    for (const std::string& name : shown) pictures.insert(readSave(name));
    EXPECT_EQ(pictures, (std::set{aPicture(), other}));

    const CrossPromoManager again;
    EXPECT_THAT(takeRequests(), IsEmpty());
    // Alone, the second keeps its own picture, whatever came before it in the last launch.
    writePromos({"b/tile.png"});
    const CrossPromoManager second;
    EXPECT_THAT(takeRequests(), IsEmpty());
    EXPECT_TRUE(readSave(pictureFor(second)) == other) << "not the first one's picture";
}

TEST_F(RemoteFiles, APromotionCannotWriteAnythingButAPicture) {
    // The host would serve both files, so their absence from the requests shows that they were
    // turned down by name before any download.
    for (const char* name : {"/userData.json", "/MOX2_Avatar.png"}) serve(name, 200, aPicture());
    serve("/text.png", 200, "no picture");
    writePromos({"userData.json", "MOX2_Avatar.png", "..", "", ".png", "text.png", "missing.png"});
    const CrossPromoManager promos;
    // Only these two names are acceptable. One answer is no picture and the other file does not
    // exist, so neither leaves anything to show.
    EXPECT_THAT(takeRequests(), UnorderedElementsAre("/text.png ", "/missing.png "));
    EXPECT_EQ(readSave("userData.json") + readSave("text.png"), "");
    EXPECT_EQ(pictureFor(promos), "");

    // Promotion files whose parts have the wrong type must be passed over without showing
    // anything.
    for (const char* hostile :
         {"[]", R"({"home_screen": 1})", R"({"home_screen": [1, {"store": "google", "promos": [2, {"image": 3}]}]})"}) {
        writeSave(FileName::kPromos, hostile);
        EXPECT_EQ(pictureFor({}), "");
    }
}

} // namespace
