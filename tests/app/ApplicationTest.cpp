/*
 * Checks how the app suits its pictures and layout to the screen, and what it does on launch, on
 * going to the background and on a reminder. The display tests compare frames one pixel apart at a
 * limit. The lifecycle tests drive a whole shell through its director and move it on with
 * runSeconds, so the order of the steps and the seconds between them matter.
 */
#include "app/DisplayProfile.h"
#include "economy/rewards/WelcomeBackGift.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/ScreenState.h"
#include "support/ShellTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

TEST(DisplayProfile, ChangesAtExactly1920PixelsAndAtTwoToOne) {
    const auto standard = DisplayProfile::forFrame({1080, 1919});
    const auto sharp = DisplayProfile::forFrame({1080, 1920});
    EXPECT_FLOAT_EQ(standard.contentScale(), 0.56F);
    EXPECT_THAT(standard.searchPaths(), Contains("CommonResources/iPhonehd"));
    EXPECT_FLOAT_EQ(sharp.contentScale(), 1);
    EXPECT_THAT(sharp.searchPaths(), Contains("CommonResources/hdr"));

    // At a width of 1080 the ratio reaches 2 at a height of 2160; one pixel less still falls short
    // of it.
    EXPECT_EQ(DisplayProfile::forFrame({1080, 2159}).fitPolicy(), FitPolicy::NoBorder);
    EXPECT_EQ(DisplayProfile::forFrame({1080, 2160}).fitPolicy(), FitPolicy::FixedWidth);
    EXPECT_EQ(DisplayProfile::forFrame({1080, 2160}).designSize(), Size(1146, 2048));
}

TEST(DisplayProfile, TheSharpPicturesSearchTheSameFoldersInAnOrderOfTheirOwn) {
    // Puts a star where the picture size stands in each path, so that the lists of both sizes can
    // be compared folder by folder.
    const auto folders = [](Size a_frame, const std::string& a_picturesSize) {
        std::vector<std::string> paths = DisplayProfile::forFrame(a_frame).searchPaths();
        for (std::string& path : paths)
            if (const auto at = path.find(a_picturesSize); at != std::string::npos)
                path.replace(at, a_picturesSize.size(), "*");
        return paths;
    };
    auto standard = folders({1080, 1919}, "iPhonehd");
    const auto sharp = folders({1080, 1920}, "hdr");
    // Has to stop the test: the std::equal at the end reads as many entries from `standard` as
    // `sharp` has left.
    ASSERT_EQ(sharp.size(), standard.size());

    const std::vector<std::string> head(sharp.begin(), sharp.begin() + 14);
    EXPECT_THAT(
        head,
        ElementsAre("EngineResources/*/FastTrackLayer", "EngineResources/*", "EngineResources/*/HUD",
                    "EngineResources/*/PlayerComposite", "ShellResources/*/OwnerComposite",
                    "EngineResources/*/SelectPlayer", "EngineResources/*/PauseMenu", "EngineResources/*/CoinTossAssets",
                    "CommonResources/*/CurrencyHUD", "EngineResources/*/Stadium", "CommonResources/*/BottomHUD",
                    "EngineResources/*/QuitMenu", "EngineResources/*/Scorecard", "CommonResources/*/HelpHUD"));
    // The first 14 folders are the same ones in a different order; after them only two neighbours
    // have changed places.
    EXPECT_THAT(head, testing::UnorderedElementsAreArray(standard.begin(), standard.begin() + 14));
    const auto upsell = std::ranges::find(standard, "ShellResources/*/UpsellScreen");
    ASSERT_EQ(*std::next(upsell), "ShellResources/*/StaffScreen");
    std::iter_swap(upsell, std::next(upsell));
    EXPECT_TRUE(std::equal(sharp.begin() + 14, sharp.end(), standard.begin() + 14));
}

using Lifecycle = ShellTest;

TEST_F(Lifecycle, TheBackgroundDuringTheSplashLoadsAndSavesNothing) {
    director().launch(application);
    // One second in, no controller exists yet, so going to the background must neither create one
    // nor write the user's save.
    runSeconds(1);
    director().enterBackground();
    director().enterForeground();
    EXPECT_FALSE(KZShellController::hasInstance());
    EXPECT_EQ(readSave(FileName::kUserData), "");

    runSeconds(1.1);
    EXPECT_THAT(screens(), ElementsAre(e_ScreenName::CrossPromoLoading));
    EXPECT_EQ(shell().getOpeningScreenName(), e_ScreenName::GameIntro);
}

TEST_F(Lifecycle, TheBackgroundSavesTheMatchOnlyWhileOneIsInProgress) {
    launch();
    std::vector<std::string> heard;
    std::vector<Subscription> listeners;
    for (const char* event : {EventName::kPauseMatch, EventName::kSaveMatchData, EventName::kSaveUserData})
        listeners.push_back(events().listen(event, [&heard, event] { heard.emplace_back(event); }));

    director().enterBackground();
    EXPECT_FALSE(director().isAnimating());
    director().enterForeground();
    EXPECT_TRUE(director().isAnimating());
    // std::exchange empties the list, so the second check hears only its own round. This one also
    // covers the return to the foreground, which adds no event.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(EventName::kSaveUserData));

    ScreenState::getInstance()->setIsMatchInProgress(true);
    director().enterBackground();
    // The pause is heard on both sides of the match save, and the user's data is saved last.
    EXPECT_THAT(heard, ElementsAre(EventName::kPauseMatch, EventName::kSaveMatchData, EventName::kPauseMatch,
                                   EventName::kSaveUserData));
}

TEST_F(Lifecycle, AReminderGivesItsGiftOnceAndWaitsForAScreen) {
    saveCareer();
    launch();
    const int before = dollars();
    MOXApplication::LocalNotificationCallBack();
    EXPECT_TRUE(isWelcomeBackGiftOwed());
    // The gift is owed at once, but its popup opens only after the top screen reports that it is
    // done.
    shell().state().screens.top()->reportDone();
    runSeconds(1);
    ASSERT_EQ(topScreen(), e_ScreenName::WelcomeBack);
    // Still owed while its popup shows, and a second reminder opens no second popup.
    EXPECT_TRUE(isWelcomeBackGiftOwed());
    MOXApplication::LocalNotificationCallBack();
    EXPECT_EQ(std::ranges::count(screens(), e_ScreenName::WelcomeBack), 1);

    press("BTN_collect_small");
    // The tap settles the debt at once; the balance and the closed popup are checked four seconds
    // later.
    EXPECT_FALSE(isWelcomeBackGiftOwed());
    runSeconds(4);
    EXPECT_EQ(dollars(), before + 100'000);
    EXPECT_NE(topScreen(), e_ScreenName::WelcomeBack);
}
