#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "support/ShellTest.h"

namespace {

/// A whole test, to be run inside another one.
class OneTest : public ShellTest {
public:
    void TestBody() override {}
    using ShellTest::open;
    using ShellTest::readSave;
    using ShellTest::runFrames;
    using ShellTest::saveCareer;
};

} // namespace

TEST(Isolation, TheGameThatOneTestLaunchedIsGoneForTheNext) {
    {
        OneTest first;
        first.saveCareer();
        first.open();
        ASSERT_TRUE(KZShellController::hasInstance());
    }
    OneTest next;
    EXPECT_FALSE(KZShellController::hasInstance());
    // The first test's profile would save itself on these, into the next test's folder.
    for (const char* event : {EventName::kSaveUserData, EventName::kCurrencyUpdated}) engine::events().dispatch(event);
    next.runFrames(2);
    EXPECT_TRUE(next.readSave(FileName::kUserData).empty());
}
