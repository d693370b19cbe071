/*
 * Puts save transactions through failing steps, killed processes, recovery at launch and a writer
 * that lags behind, and checks that the changes of one transaction arrive together or not at all.
 * The fixture starts from three files and one setting that say "old", and onDisk joins the four
 * into one string, so a half-applied transaction shows up as a mixture. Faults come from the step
 * hook, which sees each file step and can refuse it or kill the process. Holding the save queue
 * keeps writes waiting, which separates what readers see from what the disk has.
 */
#include "framework/support/SaveTransaction.h"

#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/base/Json.h"
#include "engine/base/SaveQueue.h"
#include "framework/FrameworkTest.h"

using namespace engine;

namespace {

// The order is a.json, b.json, gone.json, then the setting. In kNew the deleted gone.json reads as
// an empty text between two spaces, hence the double space.
constexpr const char* kOld = "old old old old";
constexpr const char* kNew = "new new  new";

class SaveTransactions : public FrameworkTest {
protected:
    SaveTransactions() { startWithOldFiles(); }

    // Also called inside the loops below, since each round changes or deletes these files and the
    // next must begin from the same state.
    void startWithOldFiles() {
        for (const char* name : {"a.json", "b.json", "gone.json"}) writeSave(name, "old");
        saveSetting("state", "old");
    }

    // Makes two writes, a deletion and a setting change in one transaction, so that each kind of
    // change is at stake. The result is that of the commit: true once the disk has taken it all.
    static bool changeEverything() {
        SaveTransaction transaction;
        writeDataToJSONFile("new", "a.json");
        writeDataToJSONFile("new", "b.json");
        deleteFileAtWritablePath("gone.json", true);
        saveSetting("state", "new");
        return transaction.commit();
    }

    /// Every file step fails once `steps` of them have been taken.
    static void failAfter(int steps) {
        // The lambda is mutable and counts down its own copy. With 2, the first two steps pass and
        // the third and all later ones fail, as if the process had stopped there. Setting the hook
        // again starts a new count.
        files().setStepHook([steps](FileStep, const auto&) mutable { return steps-- > 0; });
    }

    // Stands in for a new launch within the same process. Opening the settings from their file
    // again replaces the values held in memory, and the recovery then works on what the disk had.
    static void relaunch() {
        settings().open(files().writablePath("settings.json"));
        finishInterruptedSave();
    }

    /// What writes left half-done in the save folder.
    static std::vector<std::string> temporaryFiles() {
        std::vector<std::string> found;
        // Only the last extension counts, so a name such as x.json.4242.tmp is found too. Folders
        // below the save folder are not searched.
        for (const auto& entry : std::filesystem::directory_iterator(files().writableFolder()))
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().filename());
        return found;
    }

    // Waits for the writer first, because queued saves would otherwise still be on their way.
    // Changes inside an open transaction are not queued yet, so they do not show here.
    std::string onDisk() const {
        finishSaving();
        return readSave("a.json") + " " + readSave("b.json") + " " + readSave("gone.json") + " " +
               settings().text("state");
    }
};

} // namespace

TEST_F(SaveTransactions, ReadsSeePendingChangesWhichWaitForTheOutermostScope) {
    {
        SaveTransaction outer;
        // The commit in here ends only an inner scope. Its changes join the outer transaction, and
        // the disk keeps the old files until that one closes.
        changeEverything();
        EXPECT_EQ(getDataFromJson("", "a.json", true), "new");
        EXPECT_FALSE(doesFileExist("gone.json", true, true));
        EXPECT_EQ(savedSetting("state"), "new");
        EXPECT_EQ(onDisk(), kOld);
    }
    EXPECT_EQ(onDisk(), kNew);
}

TEST_F(SaveTransactions, ACrashAtAnyStepAndAnotherDuringRecoveryLeaveAllOrNothing) {
    std::set<std::string> outcomes;
    bool finished = false;
    // Each round lets one more step succeed, until the commit gets through with none refused. The
    // number of steps is thus found by running and need not be known here.
    for (int steps = 0; !finished; ++steps) {
        for (int recoverySteps = 0; recoverySteps < 8; ++recoverySteps) {
            startWithOldFiles();
            failAfter(steps);
            finished = changeEverything();
            // The first recovery is cut off as well, after 0 to 7 steps. The second one below runs
            // without faults and must be able to finish from wherever the first stopped.
            failAfter(recoverySteps);
            relaunch();
            files().setStepHook(nullptr);
            relaunch();

            outcomes.insert(onDisk());
            // A commit that answered true must be found in full. After a false one either outcome
            // is allowed, since the failure may have come when enough was on disk for recovery to
            // complete it.
            EXPECT_TRUE(!finished || onDisk() == kNew) << steps;
            EXPECT_EQ(readSave("a.json.pending"), "") << steps;
        }
    }
    // Both outcomes must have turned up. A loop that only ever met one of them would not have
    // tested the point between them.
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(kOld, kNew));
}

TEST_F(SaveTransactions, ChangesThatFailedGoWithTheNextSaveAndNeverUndoIt) {
    bool finished = false;
    for (int steps = 0; !finished; ++steps) {
        startWithOldFiles();
        failAfter(steps);
        finished = changeEverything();
        files().setStepHook(nullptr);

        // This plain save takes the changes of the failed commit along: b.json, gone.json and the
        // setting end as new, while a.json has the later text.
        EXPECT_TRUE(writeDataToJSONFile("newer", "a.json"));
        // A recovery that replayed the older transaction would put "new" back into a.json, so the
        // launch comes before the check.
        relaunch();
        EXPECT_EQ(onDisk(), "newer new  new") << steps;
    }
}

TEST_F(SaveTransactions, ThePlayerIsToldOnceForEachUnbrokenRunOfFailedSaves) {
    // Waits for the writer, then runs frames so that its answer can reach the player. The log is
    // not cleared in between, so the result is the total so far: 1, still 1 after a good save,
    // then 2.
    const auto told = [this] {
        finishSaving();
        runFrames(2);
        // As if the player had read it.
        director().topLayer()->removeAllChildren();
        return std::ranges::count_if(logLines, [](const std::string& line) {
            return line.find("Message box \"Saving Failed\"") != std::string::npos;
        });
    };
    failAfter(0);
    for (const char* text : {"1", "2", "3"}) writeDataToJSONFile(text, "a.json");
    EXPECT_EQ(told(), 1) << "once for one unbroken failure";
    files().setStepHook(nullptr);
    // A save that succeeds ends the run of failures. Only after it can a further failure count as
    // a new one and be told.
    writeDataToJSONFile("4", "a.json");
    EXPECT_EQ(told(), 1);
    failAfter(0);
    writeDataToJSONFile("5", "a.json");
    writeDataToJSONFile("6", "a.json");
    EXPECT_EQ(told(), 2) << "the disk filled again after a save got through";
    files().setStepHook(nullptr);
    finishInterruptedSave();
}

TEST_F(SaveTransactions, ALaunchRemovesWhatUnfinishedWritesLeftAndNothingElse) {
    // One of the names has a number before .tmp, so matching only "name.json.tmp" would leave it
    // behind. The onDisk check shows that the real saves are untouched.
    for (const char* name : {"a.json.tmp", "settings.json.tmp", "userData_downloaded.json.4242.tmp"})
        writeSave(name, "half");
    relaunch();
    EXPECT_THAT(temporaryFiles(), testing::IsEmpty());
    EXPECT_EQ(onDisk(), kOld);
}

TEST_F(SaveTransactions, ReadsSeeWhatWasLastWrittenWhileTheWriterIsBehind) {
    // Reads the file itself, past the queue, so it shows the disk while getDataFromJson shows the
    // latest write. A missing file gives an empty text.
    const auto fileOnDisk = [](const char* name) { return files().read(files().writablePath(name)).value_or(""); };
    // While held, the writer leaves what is queued alone, which makes "behind" a fixed state and
    // not a matter of timing.
    saveQueue().hold(true);
    writeDataToJSONFile("first", "a.json");
    writeDataToJSONFile("second", "a.json");
    deleteFileAtWritablePath("gone.json", false);
    saveSetting("state", "alone");
    {
        SaveTransaction transaction;
        // There is no commit here: the end of the scope hands the change to the queue without
        // waiting for the disk.
        writeDataToJSONFile("held", "b.json");
    }
    EXPECT_EQ(getDataFromJson("", "a.json", false), "second");
    EXPECT_EQ(getDataFromJson("", "b.json", false), "held");
    EXPECT_FALSE(doesFileExist("gone.json", true, false));
    EXPECT_EQ(savedSetting("state"), "alone");
    EXPECT_EQ(fileOnDisk("a.json") + fileOnDisk("b.json") + fileOnDisk("gone.json"), "oldoldold");
    EXPECT_TRUE(saveQueue().isBehind());

    // A commit waits for the disk, held or not.
    SaveTransaction waited;
    writeDataToJSONFile("waited", "b.json");
    // Saves reach the disk in the order they were queued, so this commit brings the earlier ones
    // along. a.json ends as "second", b.json as "waited" in place of "held", and gone.json adds
    // nothing to the joined text.
    EXPECT_TRUE(waited.commit());
    EXPECT_EQ(fileOnDisk("a.json") + fileOnDisk("b.json") + fileOnDisk("gone.json"), "secondwaited");
    saveQueue().hold(false);
    relaunch();
    EXPECT_EQ(onDisk(), "second waited  alone");
}

TEST_F(SaveTransactions, ATreeIsSavedAsItsStyledJsonMadeByTheWriterWhichTheStoreKeepsItFor) {
    const auto fileOnDisk = [](const char* name) { return files().read(files().writablePath(name)).value_or(""); };
    const Ref<Dictionary> tree = Dictionary::create();
    // Holds a two-byte character, quotes and a line break, which the writer has to treat as the
    // styled text does. The ids below start with zeros, which would be lost if they were written
    // as numbers.
    tree->setText("name", "Caf\xc3\xa9 \"XI\"\n");
    Array* ids = Array::create();
    for (const char* id : {"007", "012"}) ids->addText(id);
    tree->set("ids", ids);
    const std::string styled = getStyledJsonStringForData(tree);

    saveQueue().hold(true);
    EXPECT_TRUE(saveNewTreeAsJson(tree, "a.json"));
    {
        SaveTransaction transaction;
        EXPECT_TRUE(saveNewTreeAsJson(tree, "b.json"));
    }
    // Ends the holds that the release pool has on the tree. If it is still shared after this, the
    // store is what keeps it alive until the writer has made the text.
    drainReleasePool();
    // Nothing has been written yet, but a read sees the text.
    EXPECT_TRUE(tree->isShared());
    EXPECT_EQ(fileOnDisk("a.json") + fileOnDisk("b.json"), "oldold");
    EXPECT_EQ(getDataFromJson("", "b.json", false), styled);

    saveQueue().hold(false);
    finishSaving();
    // The writer's answer lets go of it over the frames that follow, not in its own.
    EXPECT_TRUE(tree->isShared());
    runFrames(1);
    EXPECT_FALSE(tree->isShared());
    EXPECT_EQ(fileOnDisk("a.json"), styled);
    EXPECT_EQ(fileOnDisk("b.json"), styled);
    // What has no JSON of its own is refused, as by a text.
    EXPECT_FALSE(saveNewTreeAsJson(nullptr, "a.json"));
    // An empty file name is refused like a missing tree, and the check after it shows that neither
    // refusal touched the earlier save.
    EXPECT_FALSE(saveNewTreeAsJson(tree, ""));
    EXPECT_EQ(fileOnDisk("a.json"), styled);
}

TEST_F(SaveTransactions, GoingToTheBackgroundWaitsForTheWriter) {
    saveQueue().hold(true);
    writeDataToJSONFile("new", "a.json");
    director().enterBackground();
    // Looks at the file straight away, without finishSaving, so the wait must have happened inside
    // enterBackground, even with the queue held.
    EXPECT_EQ(files().read(files().writablePath("a.json")), "new");
    EXPECT_FALSE(saveQueue().isBehind());
    director().enterForeground();
    saveQueue().hold(false);
}

/// A game killed while its writer is several saves behind, at every file step the writer takes.
TEST_F(SaveTransactions, AKillWhileTheWriterIsBehindLeavesEveryTransactionWholeOrAbsent) {
    constexpr int kTransactions = 4;
    std::set<std::string> outcomes;
    bool killed = true;
    // Counting starts at 1 because the hook adds to its count before comparing. The loop ends at
    // the first number that is beyond the last step taken, when the process exits with 0.
    for (int step = 1; killed; ++step) {
        hereOnly([&] {
            startWithOldFiles();
            finishSaving();
        });
        const int answer = inProcessOfItsOwn([&] {
            files().setStepHook([step, taken = 0](FileStep, const auto&) mutable {
                // SIGKILL cannot be caught, so no destructor or buffered write runs afterwards.
                // This is harsher than failAfter, where the process lives on and sees the errors.
                if (++taken == step) kill(getpid(), SIGKILL);
                return true;
            });
            // Holds the writer until all four transactions are queued, so that a kill can fall
            // inside or between any of them.
            saveQueue().hold(true);
            for (int save = 1; save <= kTransactions; ++save) {
                SaveTransaction transaction;
                const std::string text = std::to_string(save);
                writeDataToJSONFile(text, "a.json");
                writeDataToJSONFile(text, "b.json");
                deleteFileAtWritablePath("gone.json", false);
                saveSetting("state", text);
            }
            // Behind by every one of them when it starts.
            saveQueue().hold(false);
        });
        // A process ended by a signal is reported as 128 plus the signal's number, here 128 + 9 =
        // 137. Any answer but that and 0 means the process went wrong by itself.
        killed = answer == 128 + SIGKILL;
        ASSERT_TRUE(killed || answer == 0) << step;

        hereOnly([&] {
            relaunch();
            const std::string found = onDisk();
            outcomes.insert(found);
            const std::string value = readSave("a.json");
            // Transaction n leaves "n n  n", so a kill in the third may give "2 2  2" or "3 3  3",
            // but no mixture such as "3 2  2".
            EXPECT_TRUE(found == kOld || found == value + " " + value + "  " + value) << "killed at step " << step;
            EXPECT_EQ(readSave("a.json.pending"), "") << step;
            // Recovery must also clear up its own traces. A record left here could be applied
            // again at a later launch, over newer saves.
            EXPECT_FALSE(doesFileExist("saveInProgress.json", true, false)) << step;
            EXPECT_THAT(temporaryFiles(), testing::IsEmpty()) << "killed at step " << step;
        });
    }
    // Every transaction was found whole at some kill, and the old files at others.
    EXPECT_EQ(outcomes.size(), kTransactions + 1U);
}

TEST_F(SaveTransactions, SavesMovedToTheirUploadCopiesAreFoundThereAtOnceAndHoldNothingLater) {
    // Hides the fixture's function of the same name. A missing file reads as "-", which keeps it
    // apart from an empty one.
    const auto onDisk = [](const char* name) { return files().read(files().writablePath(name)).value_or("-"); };
    const auto seen = [] {
        return getDataFromJson("", "a.json", true) + " " + getDataFromJson("", "a_upload.json", false) + " " +
               getDataFromJson("", "b.json", true) + " " + getDataFromJson("", "b_upload.json", false);
    };
    std::vector<UploadCopies> answers;
    saveQueue().hold(true);
    writeDataToJSONFile("queued", "a.json");
    moveToUploadCopies({"a.json", "b.json", "missing.json"},
                       [&](const UploadCopies& copies) { answers.push_back(copies); });
    // Comes after the move was asked for, so it must create a new b.json and leave the moved text
    // "old" in the copy.
    writeDataToJSONFile("later", "b.json");
    // The writer is still held, so nothing has moved on disk. Readers get the answer as if it had:
    // a.json is gone under its own name and found through its copy.
    EXPECT_FALSE(doesFileExist("a.json", true, false));
    EXPECT_TRUE(doesFileExist("a.json", true, true));
    EXPECT_FALSE(doesFileExist("missing.json", true, true));
    EXPECT_EQ(seen(), "queued queued later old");

    // The writer has moved them, and has yet to answer.
    saveQueue().hold(false);
    while (onDisk("b.json") != "later") std::this_thread::yield();
    EXPECT_EQ(seen(), "queued queued later old");
    // The writer is done, yet the callback runs only in a frame of the main loop. The reads in
    // between must give the same texts as before and after.
    EXPECT_TRUE(answers.empty());

    runFrames(1);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_TRUE(answers[0].earlierSavesWritten);
    // The name missing.json had nothing to move, so it is in neither list and causes no failure.
    EXPECT_THAT(answers[0].moved, testing::ElementsAre("a.json", "b.json"));
    EXPECT_THAT(answers[0].copied, testing::ElementsAre("a.json", "b.json"));
    EXPECT_EQ(seen(), "queued queued later old");
    EXPECT_EQ(onDisk("a.json") + onDisk("a_upload.json") + onDisk("b.json") + onDisk("b_upload.json"),
              "-queuedlaterold");
}

/// A game killed while its writer moves saves to their upload copies, behind transactions and ahead of others.
TEST_F(SaveTransactions, AKillWhileSavesMoveToTheirUploadCopiesLosesNoSaveAndLeavesEveryTransactionWholeOrAbsent) {
    constexpr int kTransactions = 4;
    // Accepts the upload copy, because a kill after the move and before the next write leaves a
    // save only there.
    const auto found = [](const char* name) { return getDataFromJson("", name, true); };
    std::set<std::string> outcomes;
    bool movedOneOfTwo = false;
    bool killed = true;
    for (int step = 1; killed; ++step) {
        hereOnly([&] {
            // A copy from the round before would answer for a save that this round lost, so both
            // are removed first.
            for (const char* copy : {"a_upload.json", "b_upload.json"}) files().remove(files().writablePath(copy));
            startWithOldFiles();
            finishSaving();
        });
        const int answer = inProcessOfItsOwn([&] {
            files().setStepHook([step, taken = 0](FileStep, const auto&) mutable {
                if (++taken == step) kill(getpid(), SIGKILL);
                return true;
            });
            saveQueue().hold(true);
            for (int save = 1; save <= kTransactions; ++save) {
                SaveTransaction transaction;
                const std::string text = std::to_string(save);
                writeDataToJSONFile(text, "a.json");
                writeDataToJSONFile(text, "b.json");
                deleteFileAtWritablePath("gone.json", false);
                saveSetting("state", text);
                // Closes the transaction by hand, as the move below must be queued after it and
                // not inside its scope.
                transaction.end();
                if (save == 2) moveToUploadCopies({"a.json", "b.json"}, [](const UploadCopies&) {});
            }
            saveQueue().hold(false);
        });
        killed = answer == 128 + SIGKILL;
        ASSERT_TRUE(killed || answer == 0) << step;

        hereOnly([&] {
            relaunch();
            const std::string value = found("a.json");
            const std::string all =
                value + " " + found("b.json") + " " + readSave("gone.json") + " " + settings().text("state");
            outcomes.insert(all);
            EXPECT_TRUE(all == kOld || all == value + " " + value + "  " + value) << "killed at step " << step;
            // True when a.json has moved and b.json has not. The check at the end needs this seen
            // at least once, to prove that a kill fell within the move.
            movedOneOfTwo |= readSave("a.json").empty() && !readSave("b.json").empty();
        });
    }
    // The old state and four transactions make five outcomes. Fewer would mean that some boundary
    // was not reached by any kill.
    EXPECT_EQ(outcomes.size(), kTransactions + 1U);
    // Some kill came between the two renames.
    EXPECT_TRUE(movedOneOfTwo);
}

TEST_F(SaveTransactions, TheSettingsStoreNeverReachesTheDiskAheadOfTheTransactionWhoseSettingsItHolds) {
    // Reads settings.json itself, since the settings object would give the value in memory. A
    // missing or broken file gives a null value, which equals neither text below.
    const auto storedState = [] {
        finishSaving();
        return parseJson(files().read(files().writablePath("settings.json")).value_or(""))
            .value_or(Json::Value())["state"];
    };
    // Refuses steps only on files whose name begins with a.json, temporary ones included. The
    // transaction cannot finish, while settings.json could be written.
    files().setStepHook([](FileStep, const auto& file) { return !file.filename().string().starts_with("a.json"); });
    {
        SaveTransaction transaction;
        writeDataToJSONFile("new", "a.json");
        saveSetting("state", "new");
    }
    settings().setText("other", "flushed");
    // The store holds "state" as new already, so writing it now would put half of the failed
    // transaction on disk. The flush has to wait, and the file still says old.
    settings().flush();
    EXPECT_EQ(storedState(), "old");
    EXPECT_EQ(savedSetting("state"), "new");

    files().setStepHook(nullptr);
    // The next save carries the held changes with it, now that the disk accepts them. gone.json
    // stays "old" in the result because this test does not delete it.
    writeDataToJSONFile("newer", "b.json");
    EXPECT_EQ(storedState(), "new");
    relaunch();
    EXPECT_EQ(onDisk(), "new newer old new");
    EXPECT_EQ(settings().text("other"), "flushed");
}
