#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "social/Social.h"

/// The player's Facebook login and name, and the sharing of pictures.
class SocialManager : private social::Listener {
public:
    static SocialManager* sharedHelper();
    ~SocialManager() override;

    /// Success arrives as `EventName::kFacebookSignedIn`.
    void loginForFacebook();
    void logoutFacebook();
    bool isFacebookSignedIn() const;
    /// Empty while logged out. Never log it.
    std::string getFacebookAccessToken() const;
    std::string getUserFullName() const;
    /// Ends in `EventName::kFacebookUserDataReceived`.
    void requestUserData();

    void sharePhotoOnDevice();
    /// Sharing goes through the device's own share sheet, so there is nothing to do here.
    void sharePhotoOnTwitter() {}
    /// Called with false shortly after a share has finished.
    void setLoaderScreenCallback(std::function<void(bool)> a_callback) { m_loaderCallback = std::move(a_callback); }

private:
    SocialManager();

    void onLogin(bool a_bSuccess, const std::string& a_strMessage) override;
    void onAPI(const std::string& a_strTag, const std::string& a_strJson) override;
    void onSharedSuccess(const std::string& a_strMessage) override;
    void onSharedFailed(const std::string& a_strMessage) override;
    void onSharedCancel() override;
    void onFetchFriends(bool a_bSuccess, const std::string& a_strMessage) override;

    std::function<void(bool)> m_loaderCallback;
    engine::Subscription m_sharedListener;
    engine::Timers m_timers;
};
