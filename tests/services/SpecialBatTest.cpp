/*
 * Drives the account of a blockchain bat through sign-in, reading of its record, popups and upload
 * of figures, against a cloud whose files and failures the tests set. A test writes a record,
 * calls the check, and compares the popups that the account's callback collected in between. The
 * callback plays the shell's part: it moves the popup state on and copies a new bat into the
 * user's data, and the next check starts from that state. The last two tests look at the popup
 * layers themselves.
 */
#include "data/records/CPlayerData.h"
#include "framework/EventNames.h"
#include "framework/ScreenName.h"
#include "host/Config.h"
#include "services/LoadedGameTest.h"
#include "services/social/SocialManager.h"
#include "services/special_bat/BatPopupState.h"
#include "services/special_bat/BlockchainAccountController.h"
#include "services/special_bat/BlockchainBatPopupLayer.h"
#include "services/special_bat/BlockchainInfoPopupLayer.h"

using namespace engine;
using namespace testing;
using enum BatPopupState;

namespace {

constexpr const char* kDatabase = "blockchain_app_instance";

class SpecialBat : public LoadedGameTest {
protected:
    SpecialBat() {
        loadGame();
        account.initialize([this] { showDuePopup(); });
    }

    // The default address is the one that runsOnRecord reads, so figures can be followed only for
    // bats put there without another address.
    void putBatInCloud(int batId, int itemId = 42, const std::string& address = "0x5eed") {
        Json::Value bat;
        bat["batMaroviaId"] = batId;
        bat["batSkill"] = 2;
        bat["itemName"] = "Thunderclap";
        bat["itemId"] = itemId;
        bat["typeId"] = "storm";
        bat["address"] = address;
        setBatRecord(bat);
    }

    // Replaces the player's record and keeps the rest of the database, including the figures under
    // "bats" that must outlive a change of bat.
    void setBatRecord(const Json::Value& record) {
        Json::Value database = readDatabase(kDatabase);
        database["blockchain"]["player"] = record;
        writeCloud(std::string(kDatabase) + ".json", database.toStyledString());
    }

    /// The popups that a check of the account brings up.
    std::vector<BatPopupState> check() {
        // The first successful check signs in, and later ones ask for the record again. Both
        // answer through the callback, hence the half second before the list is read.
        account.getIsUserSignedIn() ? account.requestBatData() : account.loginFacebook();
        runSeconds(0.5);
        // Hands over the popups and leaves the list empty, so a second check reports just what it
        // caused itself.
        return std::exchange(popups_, {});
    }

    static void hitASix() {
        user().setBSRunsHit(user().getBSRunsHit() + 6);
        user().setBSBallsFaced(user().getBSBallsFaced() + 1);
        user().setBSSixesHit(user().getBSSixesHit() + 1);
    }

    int runsOnRecord(const std::string& itemId) const {
        return readDatabase(kDatabase)["bats"][itemId]["0x5eed"]["runsHit"].asInt();
    }

    BlockchainAccountController& account = *BlockchainAccountController::getInstance();
    // While false, a due popup is noted but the state stays as it is, as if the screen had no room
    // for it.
    bool popupsCanShow = true;

private:
    /// What the shell does with a popup, without the screen.
    void showDuePopup() {
        const BatPopupState due = user().getBatPopupState();
        popups_.push_back(due);
        if (!popupsCanShow) return;
        // Relies on the enum placing the follow-up state directly after each due state. Inserting
        // a value between the two would leave the popup in the wrong state.
        user().setBatPopupState(static_cast<BatPopupState>(static_cast<int>(due) + 1));
        // The account is reset only after the removal could be shown. When popupsCanShow is false
        // the function has returned by now, and the removal is announced again at the next check.
        if (due == RemovedDue) account.resetBatData();
        if (due != NewBatDue) return;
        user().getCaptainsData()->setBatId(std::stoi(account.getBatId()));
        user().getCaptainsData()->setBattingSkillModifier(account.getBatttingSkillModifier());
        user().setBatName(account.getBatName());
        user().setBatItemId(account.getItemId());
        user().setBatTypeId(account.getTypeId());
        user().setBatWalletAdress(account.getWalletAdress());
    }

    std::vector<BatPopupState> popups_;
};

TEST_F(SpecialBat, EachChangeOfTheAccountIsAnnouncedOnce) {
    EXPECT_THAT(check(), ElementsAre(NoBatDue));
    EXPECT_THAT(check(), IsEmpty());
    EXPECT_EQ(SocialManager::sharedHelper()->getUserFullName(), "Sam Player");

    // The first bat counts as enabled and the second, which replaces it, as changed. That is why
    // each analytics event is expected once after two rounds.
    for (const int batId : {1001, 1007}) {
        putBatInCloud(batId);
        EXPECT_THAT(check(), ElementsAre(NewBatDue));
        EXPECT_THAT(check(), IsEmpty());
    }
    EXPECT_THAT(analyticsOf("SB_Bat_Enabled"), SizeIs(1));
    EXPECT_THAT(analyticsOf("SB_Bat_Changed"), SizeIs(1));

    setBatRecord({});
    // The removal comes up twice: once with no room for its popup, then again when there is room.
    // The third check is silent because the state has moved on.
    popupsCanShow = false;
    EXPECT_THAT(check(), ElementsAre(RemovedDue));
    popupsCanShow = true;
    EXPECT_THAT(check(), ElementsAre(RemovedDue));
    EXPECT_THAT(check(), IsEmpty());
    EXPECT_FALSE(logged("local-token"));
}

TEST_F(SpecialBat, AFailedReadOrAHostileRecordLeavesTheBatAlone) {
    putBatInCloud(1003);
    check();
    failCloud("read");
    EXPECT_THAT(check(), IsEmpty());
    failCloud("");
    // Ids 1000 and 1008 lie just outside the accepted ends, since 1001 and 1007 give a popup in
    // the test above. Id 1002 is within them, so there the address alone must cause the refusal.
    // The first pair names the type that the other braces take.
    for (const auto& [batId, address] : {std::pair{1000, "0x5eed"}, {1008, "0x5eed"}, {1002, "../../blockchain"}}) {
        putBatInCloud(batId, 42, address);
        EXPECT_THAT(check(), IsEmpty());
    }
    // A multimap, because "batSkill" appears twice and a map would drop one of the two values.
    for (const auto& [key, value] : std::multimap<std::string, Json::Value>{
             {"batSkill", INT_MAX}, {"batSkill", -1}, {"itemName", std::string(100'000, 'x')}}) {
        // Writes a good record first, so that the bad value of the previous round is gone and one
        // field at a time is wrong.
        putBatInCloud(1002);
        Json::Value database = readDatabase("blockchain_app_instance");
        database["blockchain"]["player"][key] = value;
        writeCloud("blockchain_app_instance.json", database.toStyledString());
        EXPECT_THAT(check(), IsEmpty()) << key;
    }
    EXPECT_EQ(user().getCaptainsData()->getBatId(), 1003);

    account.logout();
    EXPECT_EQ(user().getCaptainsData()->getBatId(), BlockchainAccountController::kOrdinaryBatId);
    EXPECT_EQ(SocialManager::sharedHelper()->getUserFullName(), "");
}

TEST_F(SpecialBat, FiguresAreAddedOnceToTheBatThatEarnedThem) {
    putBatInCloud(1003);
    check();
    hitASix();
    check();
    EXPECT_EQ(runsOnRecord("42"), 6);

    // This second six meets a failed write and then two uploads in a row. The record must reach 6
    // + 6 = 12: the failure loses nothing, and the repeated upload adds nothing.
    hitASix();
    failCloud("write");
    account.uploadBatStatsToFirebase();
    runSeconds(0.5);
    failCloud("");
    account.uploadBatStatsToFirebase();
    account.uploadBatStatsToFirebase();
    // Hit while the uploads are still under way. It is missing from the 12 below and turns up
    // later in the 18, so it is neither lost nor counted early.
    hitASix();
    runSeconds(0.5);
    EXPECT_EQ(runsOnRecord("42"), 12);

    // The six still outstanding belongs to item 42 although the bat has changed by the time it is
    // written. Item 42 ends at 12 + 6 = 18, and item 43 starts with its own 6.
    putBatInCloud(1004, 43);
    EXPECT_THAT(check(), ElementsAre(NewBatDue));
    hitASix();
    check();
    EXPECT_EQ(runsOnRecord("42"), 18);
    EXPECT_EQ(runsOnRecord("43"), 6);
}

TEST_F(SpecialBat, ALoginThatCannotHappenSaysWhy) {
    device->setOnline(false);
    check();
    EXPECT_THAT(takeMessage(), HasSubstr("Internet is not available"));

    host::config().set("social.answer", "refuse");
    restartDevice();
    check();
    EXPECT_THAT(takeMessage(), HasSubstr("Failed to login"));

    host::config().set("social.answer", "accept");
    restartDevice();
    failCloud("sign_in");
    hear(EventName::kBlockchainAccountAuthenticationFailed);
    check();
    // One event is listened to, so the wildcard can stand for its name; the count shows that the
    // failure is reported once.
    EXPECT_THAT(heard, ElementsAre(Pair(_, 1)));
    EXPECT_FALSE(account.getIsUserSignedIn());
}

TEST_F(SpecialBat, EveryPopupClosesByItsButtonAndByTheBackKey) {
    putBatInCloud(1003);
    check();
    const auto navigate = [](UIOverlay* screen, e_ScreenName target, Object*) {
        if (target == e_ScreenName::CloseScreen) screen->remove();
    };
    const auto info = [&](auto setUp, auto... arguments) -> MOXBaseLayer* {
        auto* popup = BlockchainInfoPopupLayer::create(navigate, nullptr);
        (popup->*setUp)(arguments...);
        return popup;
    };
    // The references keep the popups alive after they leave the scene, which the check of the
    // parent below needs.
    const std::vector<std::pair<engine::Ref<MOXBaseLayer>, std::string>> popups{
        {BlockchainBatPopupLayer::create(navigate, nullptr), "BTN_okay"},
        {info(&BlockchainInfoPopupLayer::setupForNoBatPopup), "BTN_okay"},
        {info(&BlockchainInfoPopupLayer::setupForSpecialBatInfo), "BTN_backbutton"},
        {info(&BlockchainInfoPopupLayer::setupForSpecialBatInfo), "BTN_more_details"},
        {info(&BlockchainInfoPopupLayer::setupForSpecialBatRemoved), ""},
        {info(&BlockchainInfoPopupLayer::setupForSpecialBat, "Thunderclap"), ""},
    };
    for (const auto& [popup, button] : popups) {
        scene()->addChild(popup);
        popup->show();
        runSeconds(1);
        // An entry without a button name is closed by the Back key instead.
        button.empty() ? pressKey(Key::Back) : tap(popup->buttonNamed(button));
        runSeconds(1);
        EXPECT_FALSE(popup->parent()) << button;
        takeMessage();
    }
    // The quotes inside the first pattern matter: without them "Found" would match "Not Found" as
    // well.
    EXPECT_THAT(analyticsOf("SB_Check_Action"), ElementsAre(HasSubstr(R"("Found")"), HasSubstr("Not Found")));
    EXPECT_THAT(takeProblems(), IsEmpty());
}

TEST_F(SpecialBat, ALongNameBreaksAtSpacesWithinItsShareOfThePanel) {
    const engine::Ref<BlockchainInfoPopupLayer> popup =
        BlockchainInfoPopupLayer::create([](UIOverlay*, e_ScreenName, Object*) {}, nullptr);
    const std::string name = "THE LONG HOT SUMMER OF NINETEEN SEVENTY SIX";
    popup->setupForSpecialBat(name);
    const Label* title = popup->labelNamed("blockchain_bat_popup_title_label");
    // The wrapping must not alter the text itself, so the label still returns the name unbroken.
    EXPECT_EQ(title->text(), name);
    EXPECT_GT(title->lineCount(), 1);
    EXPECT_LE(title->width(), 0.85F * popup->sizeOf("PANEL_avatar_menu").width);
}

} // namespace
