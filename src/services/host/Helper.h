#pragma once

#include <string>

namespace KZ {

/// The device: its build and model, its connection, its browser and its share sheet.
class Helper {
public:
    /// Picks the form of the store's rating link.
    static constexpr int kAndroidVersionCategory = 4;

    static Helper* getInstance();

    bool isInternetConnected() const;
    std::string getVersionBuild() const;
    std::string getVersionBuildForDisplay() const { return getVersionBuild(); }
    std::string getVersionBuildForUserData() const;
    std::string getOSVersion() const;
    std::string getDeviceModel() const;
    int getOSVersionCategory() const { return kAndroidVersionCategory; }

    /// Addresses can come from remote files, so anything but an http, https or market address is refused.
    void openURL(const std::string& a_strUrl);
    void openAppStore(const std::string& a_strUrl) { openURL(a_strUrl); }
    void openFacebookURL();
    void openTwitterURL();

    /// Shares the picture saved as `FileName::kAvatarPicture`; `EventName::kLayerShared` follows.
    bool savePlayerAvatarToPhotos();
    void forceQuitGame();
    std::string getDeepLinkAction() const;
    void setAdjustIAPToken(const std::string& a_strToken);
    /// Does nothing: this platform needs no permission.
    void enablePushNotifications() {}

private:
    Helper() = default;
};

} // namespace KZ

inline bool isOnline() {
    return KZ::Helper::getInstance()->isInternetConnected();
}
