#include "framework/support/SaveTransaction.h"

#include "framework/FrameworkTest.h"

using namespace engine;

namespace {

constexpr const char* kOld = "old old old old";
constexpr const char* kNew = "new new  new";

class SaveTransactions : public FrameworkTest {
protected:
    SaveTransactions() { startWithOldFiles(); }

    void startWithOldFiles() {
        for (const char* name : {"a.json", "b.json", "gone.json"}) writeSave(name, "old");
        saveSetting("state", "old");
    }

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
        files().setStepHook([steps](FileStep, const auto&) mutable { return steps-- > 0; });
    }

    static void relaunch() {
        settings().open(files().writablePath("settings.json"));
        finishInterruptedSave();
    }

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
    for (int steps = 0; !finished; ++steps) {
        for (int recoverySteps = 0; recoverySteps < 8; ++recoverySteps) {
            startWithOldFiles();
            failAfter(steps);
            finished = changeEverything();
            failAfter(recoverySteps);
            relaunch();
            files().setStepHook(nullptr);
            relaunch();

            outcomes.insert(onDisk());
            EXPECT_TRUE(!finished || onDisk() == kNew) << steps;
            EXPECT_EQ(readSave("a.json.pending"), "") << steps;
        }
    }
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre(kOld, kNew));
}

TEST_F(SaveTransactions, ChangesThatFailedGoWithTheNextSaveAndNeverUndoIt) {
    bool finished = false;
    for (int steps = 0; !finished; ++steps) {
        startWithOldFiles();
        failAfter(steps);
        finished = changeEverything();
        files().setStepHook(nullptr);

        EXPECT_TRUE(writeDataToJSONFile("newer", "a.json"));
        relaunch();
        EXPECT_EQ(onDisk(), "newer new  new") << steps;
    }
}
