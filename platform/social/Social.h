#pragma once

#include <functional>
#include <map>
#include <string>

namespace social {

/// Hears the social network's answers, on the main thread and never inside the call that asked.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void onLogin(bool success, const std::string& message) = 0;
    virtual void onAPI(const std::string& tag, const std::string& json) = 0;
    virtual void onSharedSuccess(const std::string& message) = 0;
    virtual void onSharedFailed(const std::string& message) = 0;
    virtual void onSharedCancel() = 0;
    virtual void onFetchFriends(bool success, const std::string& message) = 0;
};

/// A social network's login. This base is the absence of one: nobody is ever logged in.
class Network {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~Network() = default;

    /// Picks up the login of an earlier launch.
    virtual void init() {}
    virtual void login();
    virtual void logout() {}
    virtual bool isLoggedIn() const { return false; }
    virtual std::string accessToken() const { return {}; }
    /// A call of the network's graph; the answer comes to `Listener::onAPI` with the tag.
    virtual void api(const std::string& path, const std::string& method, const Parameters& parameters,
                     const std::string& tag);

protected:
    /// Hands an answer to the listener on the main thread, on a later frame. Safe from any thread.
    static void notify(std::function<void(Listener&)> answer);
};

Network& network();
/// The caller keeps the network alive until it installs another, or null.
void install(Network* network);

void setListener(Listener* listener);

} // namespace social
