/*
 * Answers the game's questions about the device and passes its requests to the host, through one
 * shared object that holds no state, with openURL checking an address before the host gets it.
 */
#include "services/host/Helper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "framework/FileNames.h"
#include "host/Host.h"

namespace KZ {
namespace {

bool isSafeToOpen(const std::string& a_strUrl) {
    const bool knownScheme = a_strUrl.starts_with("https://") || a_strUrl.starts_with("http://") ||
                             a_strUrl.starts_with("market://") || a_strUrl.starts_with("itms-apps://");
    return knownScheme && std::ranges::none_of(a_strUrl, [](unsigned char c) { return c <= ' '; });
}

} // namespace

Helper* Helper::getInstance() {
    static Helper* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new Helper);
}

bool Helper::isInternetConnected() const {
    return host::device().isInternetConnected();
}

std::string Helper::getVersionBuild() const {
    return host::device().buildVersion();
}

std::string Helper::getVersionBuildForUserData() const {
    // Build "1.2" becomes "1.2-android".
    return getVersionBuild() + "-android";
}

std::string Helper::getOSVersion() const {
    return host::device().getOSVersion();
}

std::string Helper::getDeviceModel() const {
    return host::device().getDeviceModel();
}

void Helper::openURL(const std::string& a_strUrl) {
    // An empty address is a page that this deployment lacks; the host tells the player so.
    if (a_strUrl.empty() || isSafeToOpen(a_strUrl)) {
        host::device().openWebURL(a_strUrl);
    } else {
        engine::log("ERROR: Helper::openURL refused an address that is not http, https or market.");
    }
}

void Helper::openFacebookURL() {
    host::device().openFacebookURL();
}

void Helper::openTwitterURL() {
    host::device().openTwitterURL();
}

bool Helper::savePlayerAvatarToPhotos() {
    host::device().saveAvatarImageToCameraRoll(engine::files().writablePath(FileName::kAvatarPicture));
    // True says that the request was handed over, not that the picture was shared.
    return true;
}

void Helper::forceQuitGame() {
    host::device().quitGame();
}

std::string Helper::getDeepLinkAction() const {
    return host::device().getDeepLinkAction();
}

void Helper::setAdjustIAPToken(const std::string& a_strToken) {
    host::device().setAdjustIAPTokenID(a_strToken);
}

} // namespace KZ
