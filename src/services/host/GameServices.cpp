/*
 * Passes the game's sign-in and achievement requests to the host device through one shared object
 * that holds no state, while the outcome of a login or logout comes later, as an event sent by
 * HostNotices.
 */
#include "services/host/GameServices.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "host/Host.h"

namespace KZ {

GameServices* GameServices::getInstance() {
    static GameServices* instance = nullptr;
    // The assignment inside the argument fills the pointer on the first call; later calls return
    // it without registering with endOnReset again.
    return instance ? instance : engine::endOnReset(instance = new GameServices);
}

bool GameServices::isSignedIn() const {
    const bool signedIn = host::device().isLoggedIn();
    engine::log(signedIn ? "GameServices::isSignedIn returning true" : "GameServices::isSignedIn returning false");
    return signedIn;
}

void GameServices::performManualLogin() {
    host::device().performManualLogin();
}

void GameServices::signOut() {
    host::device().performGoogleLogout();
}

std::string GameServices::getServerAuthCode() const {
    return host::device().getServerAuthCode();
}

std::string GameServices::getGameCenterPlayerId() const {
    engine::log("In getGameCenterPlayerId method");
    return host::device().getGooglePlayServicesID();
}

void GameServices::showAchievements() {
    host::device().showAchievements();
}

void GameServices::reportAchievement(const std::string& a_strId, double a_dPercent, bool a_bIncremental) {
    // The cast drops the fraction, so 99.9 percent is submitted as 99 and not rounded up to 100.
    host::device().submitAchievement(a_strId, static_cast<int>(a_dPercent), a_bIncremental);
}

void GameServices::reportMultipleAchievement(const AchievementValues& a_values, bool a_bIncremental) {
    // Starting from an object value makes an empty map go out as {} and not as null.
    Json::Value values(Json::objectValue);
    for (const auto& [id, progress] : a_values) values[id] = progress;
    const std::string json = values.toStyledString();
    engine::log("Submitting multiple achievements using jSON : \n%s", json.c_str());
    host::device().submitMultipleAchievements(json, a_bIncremental);
}

} // namespace KZ
