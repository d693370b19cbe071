/*
 * Follows one session through the conditions for a full-screen ad, moving the clock by hand: the
 * first run must be over, an ad loaded, enough play passed since the last one, and the device
 * online.
 */
#include "data/controllers/MOXFirstRunProcessController.h"
#include "framework/KZCommonController.h"
#include "framework/ScreenState.h"
#include "host/Config.h"
#include "support/DesktopTest.h"

using InterstitialPacing = DesktopTest;

TEST_F(InterstitialPacing, WaitsForTheFirstRunAndThenForTwoMinutesOfPlayBetweenAds) {
    host::config().set("ads.house_ads", "true");
    ScreenState* screen = ScreenState::getInstance();
    EXPECT_FALSE(screen->canShowInterstitial());
    KZCommonController::getInstance()->getFirstRunProcessController()->firstRunEnded();
    EXPECT_TRUE(screen->canShowInterstitial());

    // Being allowed to show an ad is not enough, as none has been loaded yet.
    EXPECT_FALSE(screen->showInterstitial());
    screen->loadInterstitialAd();
    runSeconds(1);
    EXPECT_TRUE(screen->showInterstitial());

    engine::clock().advance(100);
    screen->setAppEnteringBackgroundTimeStamp();
    engine::clock().advance(3600);
    screen->updateLastAdShownTimestampOnEnteringForeground();
    EXPECT_FALSE(screen->canShowInterstitial());
    // The hour in the background does not count: 100 + 21 seconds of play passes the two minutes.
    engine::clock().advance(21);
    EXPECT_TRUE(screen->canShowInterstitial());

    device->setOnline(false);
    EXPECT_FALSE(screen->canShowInterstitial());
}
