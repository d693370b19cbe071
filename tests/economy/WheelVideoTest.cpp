/*
 * Checks how the spin wheel copes with rewarded videos that load, vanish or fail, and how its
 * prizes are shown and collected. openWheel() chooses the video's fate, starts loading and opens
 * the wheel while that load is under way; spinAndStop() then brings it to a prize. From there a
 * player may collect or watch a video for another spin, and no outcome of the video may leave the
 * wheel blocked.
 */
#include "ShopTest.h"
#include "economy/rewards/MOXSpinWheelLayer.h"
#include "economy/rewards/SpinWheelSegment.h"
#include "host/Host.h"
#include "services/ads/RewardedVideoHelper.h"

using namespace engine;

namespace {

class WheelVideo : public ShopTest {
protected:
    /// While a video is on its way.
    void openWheel(const char* videoAnswer) {
        start(0, 0);
        // The answer is set before the load it decides, and the load starts before the wheel
        // opens.
        host::config().set("video.answer", videoAnswer);
        rewardedVideos().loadRewardedVideoAd();
        shell().displaySpinWheelLayer();
    }
    static void spinAndStop() {
        runSeconds(2);
        // The advice is not shown in every case, so it is pressed away just when it is there; left
        // open, it would take the taps meant for the wheel.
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
    // With no video to watch, the prize can still be collected but another spin is not offered.
    EXPECT_TRUE(shows("BTN_collect"));
    EXPECT_FALSE(shows("BTN_try_again"));
}

TEST_F(WheelVideo, AWonPrizeLeavesTheSegmentsNameInView) {
    start(0, 0);
    const std::pair<SpinWheelRewardType, const char*> cases[] = {{SpinWheelRewardType::BattingSkill, "BATTING"},
                                                                 {SpinWheelRewardType::BowlingSkill, "BOWLING"},
                                                                 {SpinWheelRewardType::FieldingSkill, "FIELDING"},
                                                                 {SpinWheelRewardType::Mystery, "MYSTERY"}};
    for (const auto& [reward, words] : cases) {
        auto* segment = make<SpinWheelSegment>(reward);
        scene()->addChild(segment);
        segment->reveal({currency_type::ZeltoDollars, 60000});
        runSeconds(1);
        Node* prize = segment->child(reward == SpinWheelRewardType::Mystery ? "mystrey_reward_sp" : "reward_msg_icon");
        auto* name = segment->child<Label>("reward_name_label");
        ASSERT_TRUE(prize && prize->isShown() && name && name->isShown()) << words;
        EXPECT_EQ(name->text(), words);
        // As large as the prize grows while it is revealed.
        const Rect shown = prize->boundingBox();
        // Grows the box by a fifth around its centre. A prize 100 wide starts 60 left of the
        // centre and is 120 wide, so it also ends 60 to the right.
        const Rect grown{shown.centre() - Vec2{shown.size.width, shown.size.height} * 0.6F,
                         shown.size.scaled(1.2F, 1.2F)};
        EXPECT_FALSE(grown.intersects(name->boundingBox())) << words;
        // Removed so that the next case is looked at alone.
        segment->removeFromParent();
    }
}

TEST_F(WheelVideo, SpinAgainWaitsForOneThatIsNoLongerLoaded) {
    openWheel("complete");
    spinAndStop();
    host::config().set("video.answer", "none");
    // Goes straight to the device, past rewardedVideos(), and finds no video in place of the one
    // loaded before. The answer is then set back, so that the load caused by the button succeeds.
    host::device().loadRewardedVideoAd();
    host::config().set("video.answer", "complete");

    // Activating the item runs its action at once, which lets the loader be checked before time
    // moves on.
    onScreen("BTN_try_again")->child<MenuItem>("menuitem")->activate();
    EXPECT_TRUE(isLoading());
    runSeconds(1);
    EXPECT_FALSE(isLoading());
    const auto* wheel = screenOnTop().getContentNode()->child<MOXSpinWheelLayer>("spin_wheel");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->getSpinWheelState(), SpinWheelState::Spinning);
}

TEST_F(WheelVideo, OneThatFailsAsItPlaysGivesTheCollectButtonBack) {
    openWheel("error");
    spinAndStop();
    onScreen("BTN_try_again")->child<MenuItem>("menuitem")->activate();
    runSeconds(1);
    // After the failure the prize already won stays collectable, and the offer of another spin is
    // withdrawn.
    EXPECT_TRUE(shows("BTN_collect"));
    EXPECT_FALSE(shows("BTN_try_again"));
}

TEST_F(WheelVideo, APopupOverTheFlyingPrizeIsNotReplacedInTheWheelsStead) {
    start(0, 0);
    shell().getUIOverlaysManager()->closeAllOverlays();
    // At the top of every skill, the whole wheel is mystery prizes.
    data().captain()->setBattingSkill(10);
    data().captain()->setBowlingSkill(10);
    data().captain()->setFieldingSkill(10);
    shell().displaySpinWheelLayer();
    spinAndStop();
    onScreen("BTN_collect")->child<MenuItem>("menuitem")->activate();
    // Opens another popup while the collected prize is still in flight. When the flight ends, the
    // wheel must close itself and leave this one on top.
    shell().displayWelcomeBackLayer();
    runSeconds(5);
    ASSERT_EQ(topScreen(), e_ScreenName::WelcomeBack);

    shell().getUIOverlaysManager()->closeOverlay(&screenOnTop());
    runSeconds(2);
    // front() is the lowest screen and not the top one: once the popup is closed, the wheel's way
    // on to the recruit screen must have been carried out.
    EXPECT_EQ(screens().front(), e_ScreenName::RecruitHome);
}

} // namespace
