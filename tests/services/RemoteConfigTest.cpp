/*
 * Relaunches the remote configuration online and offline, and checks which value each key then
 * gives. Packaged defaults serve until a fetch has completed, and fetched values are kept for
 * later launches without a network. A value of the wrong kind falls back to its default.
 */
#include <gmock/gmock.h>

#include "framework/EventNames.h"
#include "services/cloud/FirebaseRemoteConfig.h"
#include "support/DesktopTest.h"

namespace {

class RemoteConfig : public DesktopTest {
protected:
    void launch(bool online) {
        restartDevice();
        device->setOnline(online);
        config.initializeFirebaseRemoteConfig(true);
    }

    FirebaseRemoteConfig& config = *FirebaseRemoteConfig::getInstance();
};

TEST_F(RemoteConfig, ServesDefaultsUntilAFetchAndFetchedValuesFromThenOn) {
    EXPECT_EQ(config.getInterstitialAdTimer(), 120);
    hear(EventName::kRemoteConfigUpdated);
    writeCloud(
        "remote_config.json",
        R"({"interstitial_ad_timer": 30, "special_bat_flag": "true", "file_version": "new", "upsell_data": []})");

    launch(false);
    runSeconds(1);
    const std::string packagedVersion = config.getKeyValue("file_version");
    EXPECT_NE(packagedVersion, "");
    EXPECT_EQ(heard[EventName::kRemoteConfigUpdated], 0);

    launch(true);
    // No time has passed since the launch, so the fetch has not yet taken effect.
    EXPECT_FALSE(config.getSpecialBatFlag());
    runSeconds(1);
    EXPECT_EQ(heard[EventName::kRemoteConfigUpdated], 1);

    launch(false);
    EXPECT_TRUE(config.getSpecialBatFlag());
    EXPECT_EQ(config.getInterstitialAdTimer(), 30);
    EXPECT_THAT(config.getUpsellData(), testing::StartsWith("[]"));

    writeCloud("remote_config.json", R"({"interstitial_ad_timer": "soon", "special_bat_flag": "TRUE"})");
    launch(true);
    runSeconds(1);
    // "TRUE" does not count as true and "soon" is no number. The file version is missing from this
    // fetch, so the packaged one returns instead of the earlier "new".
    EXPECT_FALSE(config.getSpecialBatFlag());
    EXPECT_EQ(config.getInterstitialAdTimer(), 120);
    EXPECT_EQ(config.getKeyValue("file_version"), packagedVersion);
}

} // namespace
