/*
 * Answers the game's requests to the device with what a desktop offers: system names, the browser,
 * the Pictures folder and the small services the host owns. Results go back through notify() to a
 * Listener rather than as return values, so even a request with nothing to do here reports an
 * outcome. Settings are read at each call and take precedence over what the system says.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <utility>

#include "host/Config.h"
#include "host/Listener.h"
#include "host/desktop/Dialog.h"

namespace host {
namespace fs = std::filesystem;
namespace {

utsname systemNames() {
    // Zeroed first, so the names are empty strings if uname() fails.
    utsname names{};
    uname(&names);
    return names;
}

fs::path folderFromEnvironment(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

/// Desktops name the folder in the user's own language, and note it in "user-dirs.dirs".
fs::path usersPicturesFolder(const fs::path& home) {
    const std::regex entry(R"re(XDG_PICTURES_DIR="(\$HOME/)?(.+)")re");
    std::ifstream folders(folderFromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
    std::smatch match;
    for (std::string line; std::getline(folders, line);) {
        // Group 2 is the path without "$HOME/": "$HOME/Bilder" gives "Bilder" under `home`. An
        // absolute path replaces `home` altogether, because that is how path's operator/ works.
        if (std::regex_match(line, match, entry)) return home / match.str(2);
    }
    return home / "Pictures";
}

// Counts up from 1: with sweetspot-1.png and sweetspot-2.png present, a ".png" gets
// sweetspot-3.png. If the folder can't be examined, exists() returns false and the loop still
// ends.
fs::path unusedPicturePath(const fs::path& folder, const fs::path& extension) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        const fs::path path = folder / ("sweetspot-" + std::to_string(number) + extension.string());
        if (!fs::exists(path, ignored)) return path;
    }
}

} // namespace

// The parameter is moved into folder_, so the later members must be built from folder_ and not
// from `folder`.
DesktopHost::DesktopHost(fs::path folder, bool headless)
    : folder_(std::move(folder)), headless_(headless), reminders_(folder_ / "notifications.json"), account_(folder_) {
    notify(&Listener::adsStarted);
    Dialog::readPicturesAhead();
}

void DesktopHost::openDeepLink(std::string action) {
    deepLinkAction_ = std::move(action);
    notify(&Listener::deepLinkArrived);
}

std::string DesktopHost::getDeepLinkAction() {
    // Hands the action over once; the next call returns an empty string until another link
    // arrives. A second link that arrives before the first is read replaces it.
    return std::exchange(deepLinkAction_, {});
}

std::string DesktopHost::buildVersion() {
    const std::string version = config().text("device.version");
    return version.empty() ? SWEETSPOT_VERSION : version;
}

std::string DesktopHost::getOSVersion() {
    const utsname names = systemNames();
    return std::string(names.sysname) + " " + names.release;
}

std::string DesktopHost::getDeviceModel() {
    return std::string("Desktop ") + systemNames().machine;
}

void DesktopHost::quitGame() {
    engine::director().quit();
}

void DesktopHost::openWebURL(const std::string& url) {
    if (url.empty())
        return engine::showMessageBox("This copy of the game has no address for that page.", "Nothing to Open");
    engine::log("Opening %s", url.c_str());
    // Headless, the address is only logged. SDL_OpenURL returns 0 on success.
    if (!headless_ && SDL_OpenURL(url.c_str()) != 0) engine::showMessageBox("No browser would open " + url, "Error");
}

void DesktopHost::openFacebookURL() {
    openWebURL(config().address("pages.facebook"));
}

void DesktopHost::openTwitterURL() {
    openWebURL(config().address("pages.twitter"));
}

void DesktopHost::saveAvatarImageToCameraRoll(const std::string& path) {
    const fs::path copy = unusedPicturePath(picturesFolder(), fs::path(path).extension());
    const bool saved = disk::copyFile(path, copy);
    if (saved) {
        engine::showMessageBox(
            "It is " + copy.filename().string() + " in your " + copy.parent_path().filename().string() + " folder.",
            "Picture Saved");
    } else {
        engine::showMessageBox("The picture could not be saved in " + copy.parent_path().string(), "Error");
    }
    // Sent after a failed copy too, so the listener gets an answer either way.
    notify(&Listener::pictureShared, saved ? "true" : "false");
}

fs::path DesktopHost::picturesFolder() const {
    // A folder named in the settings wins, headless or not. Without one, a headless run stays
    // inside folder_, and a missing HOME also falls back to it.
    if (const std::string chosen = config().text("device.pictures_folder"); !chosen.empty()) return chosen;
    return headless_ ? folder_ / "Pictures" : usersPicturesFolder(folderFromEnvironment("HOME", folder_));
}

void DesktopHost::showLocalNotification(const std::string& message, const std::string& /*sound*/,
                                        const std::string& tag, std::int64_t delaySeconds) {
    reminders_.schedule(tag, message, delaySeconds);
}

void DesktopHost::restoreInAppPurchase() {
    // Reports the end of a restore without naming any product.
    notify(&Listener::restoreFinished);
}

void DesktopHost::showMenuAds() {
    // No banner exists here, so each request is answered as a failed load.
    notify(&Listener::bannerFailedToLoad);
}

} // namespace host
