/*
 * Sends requests to the folder-backed cloud and checks both the error it answers with and what is
 * left in the files. Requests go through one helper that holds the service to answering on a later
 * frame; the database helpers wrap it, and the storage and sign-in tests call it directly.
 */
#include "cloud/folder/FolderCloud.h"

#include <gmock/gmock.h>

#include "support/DesktopTest.h"

using cloud::Error;

namespace {

class FolderCloud : public DesktopTest {
protected:
    /// Runs one request, whose answer must come on a later frame.
    static Error outcomeOf(const std::function<void(cloud::Done)>& request) {
        // The answer is written here by reference, so it must come while this call is still
        // running. With none after one frame, value() throws and the test fails.
        std::optional<Error> outcome;
        request([&](const cloud::Status& status) { outcome = status.error; });
        EXPECT_FALSE(outcome);
        runFrames(1);
        return outcome.value();
    }

    Json::Value read(const std::string& path, Error expected = Error::None) {
        Json::Value found;
        const Error outcome = outcomeOf([&](cloud::Done done) {
            // done is copied, because this answer comes after the outer lambda has returned.
            device->cloud().app().read(path, [&found, done](const cloud::Status& status, const Json::Value& value) {
                found = value;
                done(status);
            });
        });
        EXPECT_EQ(outcome, expected) << path;
        return found;
    }

    Error write(const std::string& path, const Json::Value& value) {
        return outcomeOf([&](cloud::Done done) { device->cloud().app().write(path, value, done); });
    }
};

TEST_F(FolderCloud, TheDatabaseIsATreeAndADamagedOneIsLeftAlone) {
    EXPECT_EQ(write("users/a/score", 4), Error::None);
    EXPECT_EQ(write("users/b/score", 6), Error::None);
    EXPECT_EQ(read("users/a/score"), 4);
    // Looking below a plain value finds null, which is not an error.
    EXPECT_TRUE(read("users/a/score/deeper").isNull());

    device->setOnline(false);
    read("users/a/score", Error::Unavailable);
    device->setOnline(true);

    // An object cut short, a root that is not an object, and 5000 arrays opened but not closed.
    // Writing has to fail as well as reading, or it would replace the contents that could not be
    // read.
    for (const std::string& damage : {std::string("{\"users\": "), std::string("[]"), std::string(5000, '[')}) {
        writeCloud("default.json", damage);
        read("users", Error::Damaged);
        EXPECT_EQ(write("users/a/score", 1), Error::Damaged);
        EXPECT_EQ(readCloud("default.json"), damage);
    }
}

TEST_F(FolderCloud, NoPathLeadsOutOfTheFolder) {
    writeSave("mine.txt", "mine");
    cloud::Storage& storage = device->cloud().storage();
    for (const char* path : {"../default.json", "/tmp/x", "a//b", "a/./b", ""}) {
        EXPECT_EQ(outcomeOf([&](cloud::Done done) { storage.upload(saveFolder.path() / "mine.txt", path, done); }),
                  Error::InvalidPath)
            << path;
        EXPECT_EQ(outcomeOf([&](cloud::Done done) { storage.remove(path, done); }), Error::InvalidPath) << path;
    }
    // A valid path that holds nothing. The target already exists, and a failed download must
    // neither empty nor replace it.
    EXPECT_EQ(outcomeOf([&](cloud::Done done) { storage.download("a/b", saveFolder.path() / "mine.txt", done); }),
              Error::NotFound);
    EXPECT_EQ(readSave("mine.txt"), "mine");
}

TEST_F(FolderCloud, EachDeviceKeepsAnAnonymousUserOfItsOwn) {
    // The service lives only for this call, and the device name picks its own folder; the cloud
    // folder is common to all.
    const auto anonymousUserOf = [this](const std::string& deviceName) {
        cloud::FolderCloud service(cloudFolder.path(), saveFolder.path() / deviceName);
        EXPECT_EQ(outcomeOf([&](cloud::Done done) { service.app().signIn({}, done); }), Error::None);
        return service.app().currentUser();
    };
    EXPECT_EQ(anonymousUserOf("phone"), anonymousUserOf("phone"));
    EXPECT_NE(anonymousUserOf("phone"), anonymousUserOf("tablet"));
}

TEST_F(FolderCloud, TheAnalyticsLogIsCapped) {
    // Kept whole, 1200 events of 1000 letters would come to more than 1.2 million bytes.
    const std::string filler(1000, 'x');
    for (int event = 0; event < 1200; ++event) device->cloud().logEvent("filler", {{"text", filler}});
    EXPECT_LT(readCloud("analytics.log").size() + readCloud("analytics.old.log").size(),
              2 * cloud::FolderCloud::kAnalyticsLogLimit);
}

} // namespace
