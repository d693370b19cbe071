#include <fstream>

#include "engine/base/Json.h"
#include "framework/FileNames.h"
#include "framework/support/TextUtils.h"
#include "support/Journey.h"

namespace {

constexpr const char* kHome = "season_home_layer";
constexpr const char* kOffer = "upsell_layer";
constexpr const char* kEnergyPopup = "not_enough_energy_drinks_popup";

class StoreJourney : public Journey {
protected:
    StoreJourney() { startCareer(); }

    int saved(const char* section, const char* field) const {
        return std::stoi(readSave(FileName::kUserData)[section][field].asString());
    }
    int tokens() const { return saved("currency", "zelto_tokens"); }
    int dollars() const { return saved("currency", "zelto_dollars"); }
    int drinks() const { return saved("currency", "energy_drinks"); }

    /// The game opens with whatever offer that wallet earns.
    void reopenWith(int tokenBalance, int dollarBalance) {
        editSave(FileName::kUserData, [&](Json::Value& save) {
            save["currency"]["zelto_tokens"] = std::to_string(tokenBalance);
            save["currency"]["zelto_dollars"] = std::to_string(dollarBalance);
        });
        open();
    }

    /// Asks for a match with an empty storage.
    void runDry() {
        open();
        const double now = run("wait 0")["now"].asDouble();
        editSave(FileName::kUserData, [&](Json::Value& save) {
            save["currency"]["energy_drinks"] = "0";
            save["currency"]["projected_energy_full_timestamp"] = std::to_string(static_cast<long>(now) + 20 * 60);
        });
        open();
        until(kEnergyPopup);
        wait(1);
    }

    /// On screen now, and in the save after a kill and a relaunch.
    void expectWallet(int tokenBalance, int dollarBalance) {
        wait(3);
        EXPECT_TRUE(shows(formatNumberByAddingCommas(tokenBalance)) &&
                    shows(formatNumberByAddingCommas(dollarBalance)));
        open();
        EXPECT_EQ(tokens(), tokenBalance);
        EXPECT_EQ(dollars(), dollarBalance);
    }

    /// Turns down every other offer on the way to the knock-outs.
    void playUntilAStarIsOffered() {
        constexpr int kMostOffers = 30;
        for (int offers = 0; offers < kMostOffers && !canPress("btn_sign_star_player"); ++offers) {
            if (topScreen() == kOffer) press("btn_upsell_no_thanks");
            if (canPress("BTN_yes")) press("BTN_yes");
            until(kOffer);
            wait(1);
        }
    }

    /// Lets the token offers reach the lowest divisions too.
    void publishTokenOffers() const {
        Json::Value offers =
            *engine::parseJson(*engine::files().read(buildFolder() / "resources/json/upsellData.json"));
        for (Json::Value& offer : offers) offer["division_threshold"] = 15;
        Json::Value remote;
        remote["upsell_data"] = engine::toJson(offers);
        std::ofstream(saveDir() / "cloud/remote_config.json") << engine::toJson(remote);
    }
};

TEST_F(StoreJourney, OnlyACompletedPurchasePaysAndAKillAmongTheCoinsLosesNothing) {
    const auto failingStore = saveDir() / "failing.conf";
    std::ofstream(failingStore) << "[store]\nanswer = fail\n";
    reopenWith(3, 1234);
    open({"--config", failingStore});
    for (const char* button : {"BTN_store", "buy_tokens_50", "message_box_OK"}) press(button);
    expectWallet(3, 1234);

    for (const char* button : {"BTN_store", "buy_tokens_50", "test_store_cancel", "message_box_OK", "buy_tokens_120"})
        press(button);
    run("tap test_store_buy");
    wait(0.4);
    open();
    until(kHome);
    press("BTN_store");
    run("tap buy_dollars_50000");
    run("background");
    run("foreground");
    expectWallet(113, 51'234);
}

TEST_F(StoreJourney, MakingUpAShortfallFinishesTheHiring) {
    reopenWith(7, 41'000);
    for (const char* button : {"BTN_team", "bat_upgrade", "btn_upsell_upgrade", "BTN_confirm_buy"}) {
        if (canPress("PANEL_advice")) press("PANEL_advice");
        press(button);
    }
    expectWallet(3, 0);
    EXPECT_EQ(saved("staff", "bat_coach_level"), 1);
}

TEST_F(StoreJourney, SkillAndStaffOffersAreDeclinedForNothingAndTakenForGood) {
    reopenWith(0, 75'000);
    press("btn_upsell_no_thanks");
    expectWallet(0, 75'000);
    press("btn_upsell_upgrade");
    expectWallet(0, 15'000);
    EXPECT_EQ(saved("staff", "bat_coach_level"), 0);
    EXPECT_EQ(saved("staff", "bowl_coach_level"), 1);

    const int bowling = saved("captain", "skillBowl");
    reopenWith(200, 0);
    press("btn_upsell_no_thanks");
    expectWallet(200, 0);
    press("btn_upsell_upgrade");
    open();
    EXPECT_LT(tokens(), 200);
    EXPECT_EQ(saved("captain", "skillBowl"), bowling + 1);
}

TEST_F(StoreJourney, OneTokenOfferIsDeclinedAndTheNextTaken) {
    publishTokenOffers();
    open();
    reopenWith(3, 1234);
    press("btn_upsell_no_thanks");
    press("BTN_yes");
    expectWallet(3, 1234);
    press("btn_upsell_buy");
    press("test_store_buy");
    awaitScreen(kHome);
    expectWallet(303, 1234);
}

TEST_F(StoreJourney, OneStarIsDeclinedAndTheNextPaidForWhenHeTakesAPlace) {
    reopenWith(0, 3'000'000);
    playUntilAStarIsOffered();
    const int before = dollars();
    for (const char* button : {"btn_upsell_no_thanks", "BTN_back", "BTN_Play", "btn_sign_star_player", "PANEL_advice"})
        press(button);
    EXPECT_EQ(dollars(), before);
    press("player_card_11");
    awaitScreen("scrollable_pre_match");
    EXPECT_LT(dollars(), before);
    expectWallet(tokens(), dollars());
    EXPECT_EQ(readSave(FileName::kUserData)["special_player_ids"].size(), 1U);
}

TEST_F(StoreJourney, EnergyIsWaitedForWatchedForAndBought) {
    runDry();
    skip(4 * 60);
    awaitScreen("scrollable_pre_match");
    EXPECT_EQ(drinks(), 2);

    runDry();
    press("BTN_energy_drink_free");
    awaitScreen("scrollable_pre_match");
    EXPECT_EQ(drinks(), 2);

    const int before = tokens();
    runDry();
    press("BTN_now");
    expectWallet(before - 10, dollars());
    EXPECT_EQ(drinks(), 10);
}

} // namespace
