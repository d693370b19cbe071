/*
 * Holds the installed network and listener, and supplies the answers given when no network is
 * there. The pointers are not owned, so whoever installs an object must keep it alive or install
 * null before it goes.
 */
#include "social/Social.h"

#include "engine/Engine.h"

namespace social {
namespace {

Network* installedNetwork = nullptr;
Listener* installedListener = nullptr;

} // namespace

void Network::login() {
    notify([](Listener& listener) { listener.onLogin(false, "There is no social network on this device."); });
}

void Network::api(const std::string& /*path*/, const std::string& /*method*/, const Parameters& /*parameters*/,
                  const std::string& tag) {
    notify([tag](Listener& listener) { listener.onAPI(tag, R"({"error": "The call cannot be answered."})"); });
}

void Network::notify(std::function<void(Listener&)> answer) {
    engine::scheduler().post([answer = std::move(answer)] {
        // The listener is looked up when the task runs, so one set meanwhile gets the answer, and
        // without one it is dropped.
        if (installedListener) answer(*installedListener);
    });
}

Network& network() {
    static Network none;
    return installedNetwork ? *installedNetwork : none;
}

void install(Network* network) {
    installedNetwork = network;
}

void setListener(Listener* listener) {
    installedListener = listener;
}

} // namespace social
