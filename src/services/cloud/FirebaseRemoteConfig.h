#pragma once

#include <string>

/// Values that the makers can change without an update. Every read has a fallback for when the service did not start.
class FirebaseRemoteConfig {
public:
    static FirebaseRemoteConfig* getInstance();

    /// Installs the defaults and fetches; `EventName::kRemoteConfigUpdated` follows a successful fetch.
    void initializeFirebaseRemoteConfig(bool a_bAvailable);

    /// Seconds between two interstitial ads.
    double getInterstitialAdTimer() const;
    bool getSpecialBatFlag() const;
    /// JSON text that replaces the packaged table; empty when there is none.
    std::string getCurrencyData() const;
    std::string getUpsellData() const;
    std::string getKeyValue(const std::string& a_strKey) const;

private:
    FirebaseRemoteConfig() = default;

    void setDefaultState();

    bool m_bAvailable = false;
};
