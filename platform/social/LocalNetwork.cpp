/*
 * Answers for a social network from one account held in memory, with the login kept in a state
 * file. Results go to the listener through `notify`, which posts them, so a caller does not get
 * its answer before the call returns.
 */
#include "social/LocalNetwork.h"

namespace social {
namespace {

constexpr const char* kLoggedInAs = "logged_in_as";

} // namespace

LocalNetwork::LocalNetwork(Account account, std::filesystem::path stateFile)
    : account_(std::move(account)), state_(std::move(stateFile)) {}

void LocalNetwork::login() {
    const bool accepted = !account_.refusesLogin;
    if (accepted) state_.set(kLoggedInAs, account_.id);
    notify([accepted](Listener& listener) { listener.onLogin(accepted, accepted ? "" : "The login was refused."); });
}

void LocalNetwork::logout() {
    state_.remove(kLoggedInAs);
}

bool LocalNetwork::isLoggedIn() const {
    // Comparing the stored id means that a login saved for another account does not count.
    return state_.text(kLoggedInAs) == account_.id;
}

std::string LocalNetwork::accessToken() const {
    return isLoggedIn() ? "local-token:" + account_.id : "";
}

void LocalNetwork::api(const std::string& path, const std::string& method, const Parameters& parameters,
                       const std::string& tag) {
    // Only a logged-in GET of "me" is answered here; the base class answers everything else with
    // an error.
    if (!isLoggedIn() || path != "me" || method != "GET") return Network::api(path, method, parameters, tag);
    Json::Value me;
    me["id"] = account_.id;
    me["name"] = account_.fullName;
    notify([tag, json = me.toStyledString()](Listener& listener) { listener.onAPI(tag, json); });
}

} // namespace social
