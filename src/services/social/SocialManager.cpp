/*
 * Passes Facebook requests on to the social network library and turns its answers into events and
 * message boxes. The manager registers itself as the library's listener on construction, so
 * answers arrive in the on... methods. The user's name is kept in the settings, where it can be
 * read without asking the network again, until logging out clears it.
 */
#include "services/social/SocialManager.h"

#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "services/host/Helper.h"

using namespace engine;

namespace {

constexpr const char* kLoginTitle = "Login Response";
constexpr float kHideLoaderDelay = 0.5F;

void storeUserName(const std::string& a_strName) {
    settings().setText(SettingKey::kFacebookUserName, a_strName);
    settings().flush();
}

} // namespace

SocialManager* SocialManager::sharedHelper() {
    static SocialManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new SocialManager);
}

SocialManager::SocialManager() {
    social::setListener(this);
    m_sharedListener = events().listen(EventName::kLayerShared, [this] {
        // The callback is looked up when the timer fires, not when the share ends, so one that is
        // set or replaced during the half second still counts.
        m_timers.once("hide loader", kHideLoaderDelay, [this] {
            if (m_loaderCallback) m_loaderCallback(false);
        });
    });
}

SocialManager::~SocialManager() {
    // The library holds a plain pointer to this object, which must not outlive it.
    social::setListener(nullptr);
}

void SocialManager::loginForFacebook() {
    if (KZ::Helper::getInstance()->isInternetConnected()) {
        social::network().login();
    } else {
        showMessageBox("Kindly check your connection, Internet is not available", kLoginTitle);
    }
}

void SocialManager::logoutFacebook() {
    // Blanks the stored name, so that getUserFullName() does not return the previous player's.
    storeUserName("");
    social::network().logout();
}

bool SocialManager::isFacebookSignedIn() const {
    return social::network().isLoggedIn();
}

std::string SocialManager::getFacebookAccessToken() const {
    return isFacebookSignedIn() ? social::network().accessToken() : "";
}

std::string SocialManager::getUserFullName() const {
    return settings().text(SettingKey::kFacebookUserName);
}

void SocialManager::requestUserData() {
    social::network().api("me", "GET", {{"fields", "name,email,first_name,last_name"}}, "me_more");
}

void SocialManager::sharePhotoOnDevice() {
    KZ::Helper::getInstance()->savePlayerAvatarToPhotos();
}

void SocialManager::onLogin(bool a_bSuccess, const std::string& /*a_strMessage*/) {
    if (a_bSuccess) {
        events().dispatch(EventName::kFacebookSignedIn);
    } else {
        showMessageBox("Failed to login, Retry later", kLoginTitle);
    }
}

void SocialManager::onAPI(const std::string& /*a_strTag*/, const std::string& a_strJson) {
    const Dictionary* answer = convertJsonStringToDictionary(a_strJson);
    const String* name = answer ? answer->get<String>("name") : nullptr;
    // An answer that cannot be parsed or has no name ends here without an event, so code that
    // waits for kFacebookUserDataReceived must cope with its absence.
    if (!name) return;
    // Writes and flushes the settings only when the name has changed.
    if (name->text() != getUserFullName()) storeUserName(name->text());
    events().dispatch(EventName::kFacebookUserDataReceived);
}

void SocialManager::onSharedSuccess(const std::string& a_strMessage) {
    showMessageBox(a_strMessage, "share success");
}

void SocialManager::onSharedFailed(const std::string& a_strMessage) {
    showMessageBox(a_strMessage, "share failed");
}

void SocialManager::onSharedCancel() {
    showMessageBox("", "share cancel");
}

void SocialManager::onFetchFriends(bool /*a_bSuccess*/, const std::string& /*a_strMessage*/) {
    showMessageBox("", "fetch friends");
}
