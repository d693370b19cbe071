/*
 * Opens gift links and checks three things for each code: what the player is told, what the wallet
 * holds and whether the database records a claim. The credit must be saved before the code is
 * recorded as claimed, and a gift must be paid once however often the link is followed. Tests
 * break the network, the database or the disk between these steps, then run time until the retries
 * have settled the matter.
 */
#include <sys/resource.h>

#include <csignal>

#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/support/SaveTransaction.h"
#include "services/LoadedGameTest.h"
#include "services/cloud/Firebase.h"

using namespace testing;

namespace {

class Gifts : public LoadedGameTest {
protected:
    Gifts() {
        // Only the first code can be paid. The others are inactive, in another currency, negative,
        // larger than a 32-bit number can hold, or have text where a boolean belongs.
        writeCloud("default.json", R"({"promos": {"codes": {
            "TEN": {"active": true, "currency": "zelto_tokens", "amount": 10},
            "OLD": {"active": false, "currency": "zelto_tokens", "amount": 10},
            "CASH": {"active": true, "currency": "real_world_currency", "amount": 10},
            "DEBT": {"active": true, "currency": "zelto_tokens", "amount": -10},
            "HUGE": {"active": true, "currency": "zelto_tokens", "amount": 99999999999},
            "ODD": {"active": "yes", "currency": "zelto_tokens", "amount": 10}}}})");
    }

    /// Comes back to the game through a link, and gives what the player is told.
    std::string follow(const std::string& path) {
        device->openLink("https://gifts.test/" + path);
        KZ::Firebase::getInstance()->fetchDynamicLinks();
        runSeconds(1);
        return takeMessage();
    }

    bool anythingClaimed() const { return readDatabase()["promos"].isMember("claimed"); }

    // Read from the saved wallet before any test opens a link, so each expected balance is this
    // plus 10.
    const int before = savedTokens();
};

TEST_F(Gifts, ALinkThatLaunchesTheGamePaysOnce) {
    // With and without the closing slash it is the same code, so two links opened before the
    // launch pay once.
    device->openLink("https://gifts.test/TEN/");
    device->openLink("https://gifts.test/TEN");
    loadGame();
    EXPECT_THAT(takeMessage(), HasSubstr("Gift Collected"));
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Already Collected"));
    EXPECT_THAT(follow("OLD"), HasSubstr("Gift Expired"));
    EXPECT_EQ(savedTokens(), before + 10);
    EXPECT_TRUE(anythingClaimed());
}

TEST_F(Gifts, BadCodesAndRecordsPayNothingAndSpendNothing) {
    loadGame();
    // The player gets no message for any of these, neither for bad records nor for paths that are
    // not a plain code.
    for (const char* code : {"CASH", "DEBT", "HUGE", "ODD", "UNKNOWN", "..", "TEN?x=1", "/"})
        EXPECT_EQ(follow(code), "") << code;
    EXPECT_EQ(tokens(), before);
    EXPECT_FALSE(anythingClaimed());
}

TEST_F(Gifts, AGiftWhoseClaimCannotBeCheckedIsKeptAndPaidOnceWhenItCanBe) {
    loadGame();
    KZ::Firebase* cloud = KZ::Firebase::getInstance();
    device->cloud().app().signOut();
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Waiting"));

    // Offline, then signed in with the claim unreadable: still owed, and the player was told once.
    device->setOnline(false);
    cloud->authenticateUser();
    runSeconds(31);
    device->setOnline(true);
    failCloud("read:claimed");
    cloud->authenticateUser();
    EXPECT_EQ(follow("TEN"), "");
    runSeconds(31);
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(tokens(), before);
    EXPECT_FALSE(anythingClaimed());

    failCloud("");
    runSeconds(31);
    EXPECT_THAT(takeMessage(), HasSubstr("Gift Collected"));
    // Another round of retries must not pay the gift again.
    runSeconds(31);
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Already Collected"));
    EXPECT_EQ(savedTokens(), before + 10);
    EXPECT_TRUE(anythingClaimed());
}

TEST_F(Gifts, TheCodeIsSpentOnlyOnceTheCreditIsSaved) {
    loadGame();
    KZCommonController* common = KZCommonController::getInstance();
    // While saving is barred the credit cannot reach the disk, so the code must not be recorded as
    // claimed.
    common->setDoNotSaveUserDataFlag(true);
    follow("TEN");
    EXPECT_TRUE(common->getDoNotSaveUserDataFlag());
    EXPECT_FALSE(anythingClaimed());

    // Now the wallet can be saved but the database refuses the claim. The wallet's own record has
    // to stop a second payment until the claim gets through.
    failCloud("write");
    common->setDoNotSaveUserDataFlag(false);
    runSeconds(1);
    EXPECT_EQ(savedTokens(), before + 10);
    // The database does not know of the claim yet, but this wallet does.
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Already Collected"));
    EXPECT_EQ(savedTokens(), before + 10);
    failCloud("");
    runSeconds(11);
    EXPECT_TRUE(anythingClaimed());
}

TEST_F(Gifts, ACreditThatCouldNotBeSavedSpendsTheCodeOnceALaterSaveReachesTheDisk) {
    loadGame();
    const auto limitFiles = [](rlim_t bytes) {
        // Writing past the limit raises this signal, which by default ends the process. Ignored,
        // it leaves the write to fail with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is changed, and never above the hard one, so the test can raise it
        // again afterwards. It holds for the whole process.
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    limitFiles(64);
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Collected"));
    runSeconds(11);
    EXPECT_FALSE(anythingClaimed());

    limitFiles(RLIM_INFINITY);
    runSeconds(11);
    EXPECT_EQ(savedTokens(), before + 10);
    EXPECT_TRUE(anythingClaimed());
    EXPECT_THAT(follow("TEN"), HasSubstr("Gift Already Collected"));
}

TEST_F(Gifts, TheCodeIsSpentOnlyOnceTheWritersAnswerIsThatTheWalletIsOnTheDisk) {
    loadGame();
    // Empties the queue before the hook is set, so that only the save with the gift meets the
    // failure.
    finishSaving();
    // Only the profile fails, on the writer, so that the claim itself could be recorded.
    engine::files().setStepHook([](engine::FileStep, const std::filesystem::path& file) {
        return !file.filename().string().starts_with(FileName::kUserData);
    });
    const std::string told = follow("TEN");
    EXPECT_THAT(told, HasSubstr("Gift Collected"));
    EXPECT_THAT(told, HasSubstr("could not be saved"));
    runSeconds(11);
    EXPECT_FALSE(anythingClaimed());

    // Waits for the failing writes to be answered while the hook is still there; otherwise one
    // could slip through after it is removed.
    finishSaving();
    engine::files().setStepHook(nullptr);
    runSeconds(11);
    EXPECT_TRUE(anythingClaimed());
    EXPECT_EQ(savedTokens(), before + 10);
}

} // namespace
