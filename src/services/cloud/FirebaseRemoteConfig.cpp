/*
 * Supplies settings from the remote configuration, with defaults beneath them. Start-up installs
 * the defaults and then asks for a fetch; a successful one is activated and announced by an event,
 * so that listeners can read the new values. All the getters go through one lookup, which gives
 * empty text when the service is unavailable, and each getter decides what that means.
 */
#include "services/cloud/FirebaseRemoteConfig.h"

#include "cloud/Cloud.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kInterstitialAdTimer = "interstitial_ad_timer";
constexpr const char* kSpecialBatFlag = "special_bat_flag";
constexpr int kDefaultInterstitialSeconds = 120;
constexpr int kCacheSeconds = 3600;

// Activation comes before the event, because a listener that reads a value at once must find the
// new one. A failed fetch does neither, so the values in use stay as they are.
void onFetched(const cloud::Status& a_status) {
    if (!a_status.ok()) {
        engine::log("FirebaseRemoteConfig: Remote Configuration fetch failed : %s", a_status.message.c_str());
        return;
    }
    engine::log("FirebaseRemoteConfig: Remote Configuration fetched successfully.");
    cloud::service()->remoteConfig().activateFetched();
    events().dispatch(EventName::kRemoteConfigUpdated);
}

} // namespace

FirebaseRemoteConfig* FirebaseRemoteConfig::getInstance() {
    static FirebaseRemoteConfig* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new FirebaseRemoteConfig);
}

void FirebaseRemoteConfig::initializeFirebaseRemoteConfig(bool a_bAvailable) {
    m_bAvailable = a_bAvailable && cloud::service();
    if (!m_bAvailable) return;
    // The defaults go in before the fetch is requested, so a read made while it is still under way
    // finds them.
    setDefaultState();
    cloud::service()->remoteConfig().fetch(kCacheSeconds, onFetched);
}

// Every default is installed, also beneath a value from an earlier fetch: the next fetch may take that value away.
void FirebaseRemoteConfig::setDefaultState() {
    cloud::RemoteConfig::Values defaults{{kInterstitialAdTimer, std::to_string(kDefaultInterstitialSeconds)},
                                         {kSpecialBatFlag, "false"}};
    const Dictionary* file = parseJSONFileAsDict(FileName::kDivisionEnergySystemData);
    if (const Dictionary* energy = file ? file->dictionary("division_energy_data") : nullptr) {
        // A key that is already present is not overwritten by emplace: should the file also list
        // interstitial_ad_timer as 60, the default stays 120.
        for (const auto& [key, value] : *energy) defaults.emplace(key, textOf(value));
    }
    cloud::service()->remoteConfig().setDefaults(std::move(defaults));
}

double FirebaseRemoteConfig::getInterstitialAdTimer() const {
    const std::string text = getKeyValue(kInterstitialAdTimer);
    // Only the first character is tested. "90" gives 90 and "0" gives 0, while empty text, "abc"
    // and "-5" all give the default of 120.
    const bool isNumber = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    return isNumber ? String(text).asDouble() : kDefaultInterstitialSeconds;
}

bool FirebaseRemoteConfig::getSpecialBatFlag() const {
    // Only the exact text "true" switches the flag on; "TRUE", "1" and the empty text of an
    // unavailable service all count as off.
    return getKeyValue(kSpecialBatFlag) == "true";
}

std::string FirebaseRemoteConfig::getCurrencyData() const {
    return getKeyValue("currency_data");
}

std::string FirebaseRemoteConfig::getUpsellData() const {
    return getKeyValue("upsell_data");
}

std::string FirebaseRemoteConfig::getKeyValue(const std::string& a_strKey) const {
    return m_bAvailable && cloud::service() ? cloud::service()->remoteConfig().value(a_strKey) : "";
}
