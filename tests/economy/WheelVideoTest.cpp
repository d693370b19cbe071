#include "ShopTest.h"
#include "host/Host.h"
#include "services/ads/RewardedVideoHelper.h"

using namespace engine;

namespace {

class WheelVideo : public ShopTest {
protected:
    /// While a video is on its way.
    void openWheel(const char* videoAnswer) {
        start(0, 0);
        host::config().set("video.answer", videoAnswer);
        rewardedVideos().loadRewardedVideoAd();
        shell().displaySpinWheelLayer();
    }
    static void spinAndStop() {
        runSeconds(2);
        if (shows("PANEL_advice")) press("PANEL_advice");
        for (int taps = 0; taps < 2; ++taps) {
            runSeconds(1);
            tap(director().visibleCentre());
        }
    }
};

TEST_F(WheelVideo, OneThatNeverLoadsFreesTheWheelAndIsNotOffered) {
    openWheel("none");
    EXPECT_TRUE(isLoading());
    spinAndStop();
    EXPECT_TRUE(shows("BTN_collect"));
    EXPECT_FALSE(shows("BTN_try_again"));
}

TEST_F(WheelVideo, SpinAgainWaitsForOneThatIsNoLongerLoaded) {
    openWheel("complete");
    spinAndStop();
    host::config().set("video.answer", "none");
    host::device().loadRewardedVideoAd();
    host::config().set("video.answer", "complete");

    onScreen("BTN_try_again")->child<MenuItem>("menuitem")->activate();
    EXPECT_TRUE(isLoading());
    runSeconds(1);
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(screenOnTop().nodeNamed("tap_to_stop_label")->isShown());
}

} // namespace
