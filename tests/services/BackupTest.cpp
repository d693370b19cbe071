/*
 * Plays backups and restores between simulated devices that have their own save folders but one
 * cloud. A test marks the saves with play(), runs a transfer for some simulated seconds, and
 * compares saves() on the device with stableBackup() in the cloud. Failures are injected through
 * failCloud() for the cloud and through the step hook for the disk. Throughout, a transfer must
 * either finish whole or leave both the last good backup and the local saves as they were.
 */
#include <gmock/gmock.h>

#include "engine/base/SaveQueue.h"
#include "framework/ScreenName.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "host/Config.h"
#include "services/backup/MOXBackupDataLoadingLayer.h"
#include "services/backup/MOXDataBackupController.h"
#include "services/backup/MOXRestoreDataPopup.h"
#include "services/cloud/Firebase.h"
#include "services/host/GameServices.h"
#include "services/host/HostNotices.h"
#include "support/DesktopTest.h"
#include "support/GameData.h"

using namespace engine;
using namespace testing;

namespace {

// Simulated seconds within which a transfer must have ended, whether well or badly.
constexpr double kLongEnough = 15;
constexpr const auto& kFiles = MOXBackupStorageProgressData::kFiles;

using Saves = std::map<std::string, std::string>;

class Backup : public DesktopTest {
protected:
    Backup() {
        host::config().set("account.signed_in", "true");
        launchOn("phone");
    }

    /// Starts the game on one of several devices that share the cloud folder.
    void launchOn(const std::string& deviceName, double seconds = 3) {
        // The old controller goes before the settings and the folder change under it. The flush
        // comes before the new settings file is opened, so that pending values stay with the
        // device they belong to.
        backup.reset();
        settings().flush();
        files().setWritableFolder(saveFolder.path() / deviceName);
        settings().open(files().writablePath("settings.json"));
        finishInterruptedSave();
        restartDevice();
        // Counted afresh for each launch, so a test that expects 1 after two launches is speaking
        // of the last launch alone.
        offers = 0;
        backup = std::make_unique<MOXDataBackupController>();
        backup->initializeDataBackupController([this] { ++offers; });
        runSeconds(seconds);
    }

    /// Saves every file, each marked so that it can be told from those of another career.
    static Saves play(const std::string& mark) {
        // A device that already has a profile plays on with it, so only the first call on a device
        // starts a new career.
        if (!doesFileExist(FileName::kUserData, true, true)) GameData().startNewGame();
        const SaveTransaction together;
        for (const std::string name : kFiles) {
            std::string text = getDataFromJson(name, name, true);
            if (text.empty()) text = name == FileName::kUpsellActiveData ? "[]" : "{}";
            // The mark is added as a trailing comment, which leaves the JSON values alone but
            // makes the text differ. Marks pile up: a second call keeps the first mark and adds
            // its own.
            writeDataToJSONFile(text + "// " + mark + "\n", name);
        }
        return saves();
    }

    // Reads what the game itself would read, which includes saves that are still waiting for the
    // writer. Files that do not exist are left out of the map, so a comparison also notices one
    // that appeared or vanished.
    static Saves saves() {
        Saves found;
        for (const char* name : kFiles) {
            if (doesFileExist(name, true, true)) found[name] = getDataFromJson(name, name, true);
        }
        return found;
    }

    // Follows the slot that the database names as stable, so files uploaded to another slot do not
    // count until stableVersion is switched to it. Missing and empty files are both left out.
    Saves stableBackup() const {
        const std::string slot =
            "storage/user_data_files/player/" + readDatabase()["users"]["player"]["stableVersion"].asString();
        Saves found;
        for (const char* name : kFiles) {
            if (const std::string text = readCloud(slot + "/" + name); !text.empty()) found[name] = text;
        }
        return found;
    }

    // A start that is refused gives false at once, without running any time.
    bool backUp() { return backup->startBackupRoutine() && completes(); }
    bool restore() { return backup->startRestoreRoutine() && completes(); }

    bool completes() {
        runSeconds(kLongEnough);
        // Whatever the outcome, the operation has to be over by now; one that hangs fails here
        // rather than passing for a failed transfer.
        EXPECT_EQ(backup->getStorageProgressModel()->getStorageOperation(), StorageOperation::None);
        return backup->getStorageProgressModel()->getProgressState() == StorageProgressState::Completed;
    }

    std::unique_ptr<MOXDataBackupController> backup;
    int offers = 0;
};

TEST_F(Backup, AnotherDeviceIsOfferedTheCareerAsItWasWhenTheBackupBegan) {
    const Saves career = play("first");
    ASSERT_TRUE(backup->startBackupRoutine());
    // A second start is refused while the first is under way. What is played after the start must
    // not reach the backup, so the tablet is later compared with the career as it was before.
    EXPECT_FALSE(backup->startBackupRoutine());
    EXPECT_EQ(saves(), career);
    play("played on");
    ASSERT_TRUE(completes());

    // The offer is not there after 1.5 seconds but is by 2.5. Until the device knows whether a
    // backup exists, it must not start one that could replace it.
    launchOn("tablet", 1.5);
    EXPECT_EQ(offers, 0);
    EXPECT_FALSE(backup->startBackupRoutine());
    runSeconds(1);
    EXPECT_EQ(offers, 1);
    play("another career");
    // This file is no part of the backup. The restore has to delete it, or a half-played match of
    // the old career would turn up in the restored one.
    writeDataToJSONFile("{}", FileName::kPartialMatchData);
    ASSERT_TRUE(restore());
    EXPECT_EQ(saves(), career);
    EXPECT_FALSE(doesFileExist(FileName::kPartialMatchData, true, true));
    EXPECT_FALSE(doesFileExist(downloadedCopyName(FileName::kUserData), true, false));
}

TEST_F(Backup, ItsStartLeavesTheSavesToTheWriterAndUploadsOnlyWhatItCopied) {
    play("first");
    // Holding the writer keeps the saves in the queue, so that the order of saving, copying and
    // uploading can be watched.
    saveQueue().hold(true);
    const Saves career = play("second");
    ASSERT_TRUE(backup->startBackupRoutine());
    // Nothing waited for the disk: the saves are still on their way to it, and nothing is copied yet.
    EXPECT_TRUE(saveQueue().isBehind());
    EXPECT_FALSE(files().exists(files().writablePath(uploadCopyName(FileName::kUserData))));
    // These saves come after the start, but before anything was copied. The backup must still hold
    // the second career and not this one.
    const Saves later = play("played on");
    // Two seconds of frames pass with the writer held, and no upload may begin, since there are no
    // copies to send. Neither a backup nor a restore can be started meanwhile.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) director().step();
    EXPECT_FALSE(logged("uploadNextFile called"));
    EXPECT_FALSE(backup->startBackupRoutine() || backup->startRestoreRoutine());
    EXPECT_EQ(saves(), later);

    // Going to the background waits for the writer, and with it for the copies.
    director().enterBackground();
    EXPECT_TRUE(logged("File userData.json duplicated for upload successfully"));
    EXPECT_TRUE(settings().flag(SettingKey::kBackupInProgress));
    EXPECT_FALSE(saveQueue().isBehind());
    director().enterForeground();
    saveQueue().hold(false);
    ASSERT_TRUE(completes());
    EXPECT_EQ(stableBackup(), career);
    EXPECT_EQ(saves(), later);
}

TEST_F(Backup, ASaveThatCannotBeCopiedOrWrittenKeepsItFromStarting) {
    play("first");
    ASSERT_TRUE(backUp());
    // The first round fails the rename of one upload copy, the second the write of the profile
    // itself. Each is matched by its exact file name, so all other files go through.
    for (const auto& [failing, file] : {std::pair{FileStep::Rename, std::string("teamData_upload.json")},
                                        {FileStep::Write, std::string("userData.json.pending")}}) {
        files().setStepHook(
            [&](FileStep step, const Files::Path& path) { return step != failing || path.filename() != file; });
        const Saves local = play(file);
        const Saves backedUp = stableBackup();
        // Lines logged by the previous round's good backup would otherwise upset the checks below.
        logLines.clear();
        // The start is still accepted, because the copying happens later. The failure shows only
        // in how the operation ends.
        EXPECT_TRUE(backup->startBackupRoutine());
        EXPECT_FALSE(completes()) << file;
        EXPECT_EQ(logged("Could not duplicate file teamData.json"), failing == FileStep::Rename) << file;
        EXPECT_FALSE(logged("uploadNextFile called")) << file;
        EXPECT_FALSE(settings().flag(SettingKey::kBackupInProgress)) << file;
        EXPECT_EQ(stableBackup(), backedUp) << file;
        EXPECT_EQ(saves(), local) << file;

        files().setStepHook(nullptr);
        // With the disk working again the same saves can be backed up, so the failed attempt has
        // neither lost them nor blocked the next one.
        ASSERT_TRUE(backUp()) << file;
        EXPECT_EQ(stableBackup(), local) << file;
        EXPECT_EQ(saves(), local) << file;
    }
}

TEST_F(Backup, TheOfferReturnsAndBarsBackupsUntilItIsDeclinedOrTheRestoreSucceeds) {
    play("first");
    ASSERT_TRUE(backUp());
    launchOn("tablet");
    // The offer was not answered on the first launch, so it is made again on the second, and
    // backups stay barred until it is settled.
    launchOn("tablet");
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(backup->startBackupRoutine());

    failCloud("download");
    ASSERT_FALSE(restore());
    EXPECT_FALSE(backup->startBackupRoutine());
    launchOn("tablet");
    EXPECT_EQ(offers, 1);

    // Declining settles the offer for good: the new career may replace the backup, and the next
    // launch offers nothing.
    backup->restoreDataCancelled();
    play("a new career");
    EXPECT_TRUE(backUp());
    launchOn("tablet");
    EXPECT_EQ(offers, 0);
}

TEST_F(Backup, SigningInLaterFindsTheAccountsBackup) {
    play("first");
    ASSERT_TRUE(backUp());
    host::config().set("account.signed_in", "false");
    listenToHostNotices();
    launchOn("tablet");
    // Without an account the controller works under a guest name, which has no backup to restore.
    // Signing in afterwards must look again and make the offer without another launch.
    EXPECT_THAT(backup->getFirebaseUserID(), StartsWith("guest-"));
    EXPECT_FALSE(backup->startRestoreRoutine());
    KZ::GameServices::getInstance()->performManualLogin();
    runSeconds(3);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(logged("local-code"));
}

TEST_F(Backup, WhicheverTransferFailsTheLastGoodBackupAndTheSavesStayWhole) {
    // In this first case every file is uploaded and only the switch to the new slot fails, so the
    // old slot must still be the one that counts.
    std::vector<std::string> faults{"write:stableVersion"};
    for (const char* name : kFiles) faults.push_back(std::string("upload:") + name);
    for (const std::string& fault : faults) {
        // Ends the previous round's failure, so that the good backup can be made before the next
        // one is set.
        failCloud("");
        const Saves good = play("before " + fault);
        ASSERT_TRUE(backUp());
        failCloud(fault);
        const Saves newer = play(fault);
        EXPECT_FALSE(backUp()) << fault;
        EXPECT_EQ(stableBackup(), good) << fault;
        EXPECT_EQ(saves(), newer) << fault;
    }

    const Saves local = saves();
    for (const std::string name : kFiles) {
        failCloud("download:" + name);
        // Only this file may fail to download without stopping the restore. That restore replaces
        // the saves, which then no longer equal the local ones, so the loop relies on this file
        // being the last in kFiles.
        const bool optional = name == FileName::kUpsellActiveData;
        EXPECT_EQ(restore(), optional) << name;
        EXPECT_EQ(saves() == local, !optional) << name;
    }
}

TEST_F(Backup, AFileThatTheCareerLacksDoesNotComeBackFromAnOlderBackup) {
    play("old");
    // Backing up twice leaves older copies of the goal file in the cloud, so the third backup may
    // go to a slot that already holds one. The deleted file must not come back from there.
    ASSERT_TRUE(backUp() && backUp());
    deleteFileAtWritablePath(FileName::kActiveGoalData, true);
    const Saves career = saves();
    ASSERT_TRUE(backUp());

    launchOn("tablet");
    play("another career");
    ASSERT_TRUE(restore());
    EXPECT_EQ(saves(), career);
}

TEST_F(Backup, ADamagedBackupOrAFailingDiskRestoresNothing) {
    const std::string slot = "storage/user_data_files/player/0/";
    play("backed up");
    ASSERT_TRUE(backUp());
    const Saves local = play("local");

    // Text that is cut short, empty, of the wrong type or without the expected content is refused.
    // One such file is enough to stop the whole restore.
    for (const auto& [name, damage] : {std::pair{FileName::kUserTeam, "{\"cut\": "},
                                       {FileName::kTeamData, ""},
                                       {FileName::kUserData, "{}"},
                                       {FileName::kTeamData, "{}"},
                                       {FileName::kDivisionData, "[1]"},
                                       {FileName::kDivisionActive, "{}"},
                                       {FileName::kActiveTeamsData, "{}"},
                                       {FileName::kUserTeam, "null\n"},
                                       {FileName::kStarPlayerData, "[]"}}) {
        const std::string whole = readCloud(slot + name);
        writeCloud(slot + name, damage);
        EXPECT_FALSE(restore()) << name;
        EXPECT_EQ(saves(), local) << name;
        // Puts the file back, so that each round has one damaged file only.
        writeCloud(slot + name, whole);
    }
    for (const FileStep failing : {FileStep::Write, FileStep::Rename}) {
        files().setStepHook([failing](FileStep step, const Files::Path&) { return step != failing; });
        EXPECT_FALSE(restore());
        files().setStepHook(nullptr);
        // An ordinary save follows the failed restore, and nothing left over from that restore may
        // reach the saves along with it.
        writeDataToJSONFile("{}", FileName::kMatchRewards);
        EXPECT_EQ(saves(), local);
    }
    files().remove(cloudFolder.path() / slot / FileName::kUserData);
    EXPECT_FALSE(restore());
    EXPECT_EQ(saves(), local);
}

TEST_F(Backup, NothingIsTouchedWhileTheSlotIsUnknown) {
    play("first");
    // The launch is given the time of a single frame, too little to learn which slot is stable. A
    // backup is refused, since it could not tell which slot to spare.
    launchOn("phone", 1.0 / kFramesPerSecond);
    EXPECT_FALSE(backup->startBackupRoutine());
    EXPECT_TRUE(files().exists(files().writablePath(FileName::kUserData)));
    runSeconds(1);
    EXPECT_TRUE(backUp());

    // A stable version given as the text "0", as the number 7 or as an object is not accepted, so
    // neither a backup nor a restore may start.
    for (const char* version : {R"("0")", "7", "{}"}) {
        writeCloud("default.json", format(R"({"users": {"player": {"stableVersion": %s}}})", version));
        launchOn("phone");
        EXPECT_FALSE(backup->startBackupRoutine() || backup->startRestoreRoutine()) << version;
    }
}

TEST_F(Backup, OneThatWasCutOffResumesOnlyForTheSameUser) {
    play("first");
    ASSERT_TRUE(backUp());
    const Saves second = play("second");
    backup->startBackupRoutine();
    runSeconds(1);
    // The first launch was cut off after one second. This one calls no start routine, yet the
    // backup finishes by itself.
    launchOn("phone", kLongEnough);
    EXPECT_EQ(stableBackup(), second);

    host::config().set("account.name", "somebody-else");
    launchOn("tablet");
    play("their career");
    backup->startBackupRoutine();
    // The tablet was left with a backup begun by another user. It must not be carried on under
    // this account, where it would replace the player's career: the flag is cleared and the usual
    // offer is made instead.
    host::config().set("account.name", "player");
    launchOn("tablet", kLongEnough);
    EXPECT_EQ(stableBackup(), second);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(settings().flag(SettingKey::kBackupInProgress));
}

TEST_F(Backup, ASaveThatWouldNotLoadIsSentAsItWas) {
    files().write(files().writablePath(uploadCopyName(FileName::kUserTeam)), "damaged");
    KZ::Firebase::getInstance()->uploadCorruptedFile("17", FileName::kUserTeam);
    // The save is set aside before any frame has run, and the upload must still deliver the
    // damaged text.
    setDamagedSaveAside(FileName::kUserTeam);
    runFrames(2);
    EXPECT_EQ(readCloud("storage/corrupted_data_files/android/17/userTeam.json"), "damaged");
    EXPECT_THAT(analyticsOf("CorruptFile_Upload_Finished"), ElementsAre(HasSubstr("Yes")));
}

TEST_F(Backup, TheScreensAskAndThenReportHowTheRestoreEnded) {
    std::vector<std::pair<e_ScreenName, std::string>> reports;
    // Stands in for the game's navigation: it notes where a screen wanted to go and with what
    // payload, then removes the screen.
    const auto navigate = [&](UIOverlay* screen, e_ScreenName target, Object* payload) {
        reports.emplace_back(target, textOf(payload));
        screen->remove();
    };
    const auto open = [](MOXBaseLayer* screen) {
        scene()->addChild(screen);
        screen->show();
        runSeconds(0.4);
    };
    for (const char* answer : {"BTN_no", "BTN_yes"}) {
        open(MOXRestoreDataPopup::create(navigate, nullptr, "player"));
        runSeconds(0.5);
        tap(scene()->findDescendant(answer)->children().front());
        runSeconds(0.5);
    }

    play("first");
    ASSERT_TRUE(backUp());
    for (const char* fault : {"download:userTeam", ""}) {
        failCloud(fault);
        // The restore starts first, because the loading screen is then handed the progress of an
        // operation already under way.
        backup->startRestoreRoutine();
        auto* loading = MOXBackupDataLoadingLayer::create(navigate, nullptr);
        loading->setupLoaderSettings(backup->getStorageProgressModel());
        open(loading);
        const bool restored = completes();
        // A message is shown exactly when the restore failed. The reports below follow the same
        // order: the two answers, then the failed restore, then the good one.
        EXPECT_EQ(takeMessage().empty(), restored);
    }
    EXPECT_THAT(reports, ElementsAre(Pair(e_ScreenName::CloseScreen, ""), Pair(e_ScreenName::BackupDataLoading, ""),
                                     Pair(e_ScreenName::None, "close_screen"), Pair(e_ScreenName::None, "reset_game")));
    EXPECT_THAT(takeProblems(), IsEmpty());
}

} // namespace
