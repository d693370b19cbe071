/*
 * Checks when the daily bonus falls due, by moving the engine's clock across midnights with the
 * game running or closed. The fixture collects the first bonus at noon, and each relaunch rebuilds
 * the controllers from the save, so what they know of earlier days has passed through the file.
 */
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/records/MOXUserData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kHour = 3600;

/// Starts at noon, just after the first day's bonus was collected.
class DailyBonus : public EngineTest {
protected:
    DailyBonus() {
        user->getUserDataModel()->setDailyRewardsDaysCounter(0);
        bonus.emplace(user->getUserDataModel());
        bonus->startCalculatingNextDailyReward();
    }

    void relaunchAfter(double seconds) {
        // The bonus goes before the user data it was built on, and the pool is drained so that
        // nothing old outlives the closed game. Only then does the clock move.
        bonus.reset();
        user = nullptr;
        drainReleasePool();
        engine::clock().advance(seconds);
        user = make<MOXUserDataController>();
        bonus.emplace(user->getUserDataModel());
        bonus->setInitialRewardData();
    }

    /// The day of the track on offer, or 0.
    int dayOnOffer() const { return bonus->getIsRewardAvailable() ? bonus->getBonusDataModel()->getDaysTip() + 1 : 0; }

    Ref<MOXUserDataController> user = make<MOXUserDataController>();
    std::optional<MOXBonusDataController> bonus;
};

TEST_F(DailyBonus, FallsDueAtMidnightWhilePlaying) {
    // Five seconds to midnight: after 4 nothing is due, after 6 the second day is.
    relaunchAfter(12 * kHour - 5);
    runSeconds(4);
    EXPECT_EQ(dayOnOffer(), 0);
    runSeconds(2);
    EXPECT_EQ(dayOnOffer(), 2);
}

TEST_F(DailyBonus, ABonusFoundAtLaunchIsNotCountedAgainAtTheNextMidnight) {
    relaunchAfter(36 * kHour - 5);
    ASSERT_EQ(dayOnOffer(), 2);
    runSeconds(7);
    EXPECT_EQ(dayOnOffer(), 2);
    EXPECT_FALSE(bonus->getDailyRewardMissed());
}

TEST_F(DailyBonus, TheTrackStartsOverAfterThirtyDays) {
    for (int day = 1; day <= 31; ++day) {
        relaunchAfter(24 * kHour);
        // Day 29 offers 30, and day 30 wraps round to 1.
        ASSERT_EQ(dayOnOffer(), day % 30 + 1);
        ASSERT_TRUE(bonus->getBonusDataModel()->getDailyBonusDict().contains(dayOnOffer()));
        bonus->startCalculatingNextDailyReward();
    }
}

TEST_F(DailyBonus, AnUncollectedBonusWaitsThroughTheNextDayOnly) {
    // Noon of the second day, then 20:00 on the third, then 06:00 on the fourth, when the offer
    // has lapsed.
    relaunchAfter(24 * kHour);
    relaunchAfter(32 * kHour);
    EXPECT_EQ(dayOnOffer(), 2);
    relaunchAfter(10 * kHour);
    EXPECT_EQ(dayOnOffer(), 0);
    EXPECT_TRUE(bonus->getDailyRewardMissed());
}

TEST_F(DailyBonus, ALongAbsenceSendsThePlayerBackToDayOne) {
    relaunchAfter(9000.0 * kHour);
    EXPECT_TRUE(bonus->getDailyRewardMissed());
    bonus->startCalculatingNextDailyReward();
    relaunchAfter(24 * kHour);
    EXPECT_EQ(dayOnOffer(), 1);
}

TEST_F(DailyBonus, AClockSetBackEarnsNothingAndLosesNothing) {
    // Three days back and one forward is still before the last collection. Another three end one
    // day after it.
    relaunchAfter(-72 * kHour);
    relaunchAfter(24 * kHour);
    EXPECT_EQ(dayOnOffer(), 0);
    EXPECT_FALSE(bonus->getDailyRewardMissed());
    relaunchAfter(72 * kHour);
    EXPECT_EQ(dayOnOffer(), 2);
}

} // namespace
