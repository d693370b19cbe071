/*
 * Hands out the two cloud apps, tells who is signed in to them and wraps database reads. Without a
 * cloud service both apps are null, which the user lookup accepts, whereas a read needs an app
 * that exists.
 */
#include "services/cloud/CloudAccess.h"

#include "engine/Engine.h"
#include "host/Config.h"

namespace CloudAccess {

cloud::App* defaultApp() {
    return cloud::service() ? &cloud::service()->app() : nullptr;
}

cloud::App* specialBatApp() {
    if (!cloud::service()) return nullptr;
    const host::Config& config = host::config();
    // Nothing is kept here: each call passes the name and the settings to the service again.
    return &cloud::service()->app({.name = "blockchain_app_instance",
                                   .apiKey = config.text("second_app.api_key"),
                                   .appId = config.text("second_app.app_id"),
                                   .projectId = config.text("second_app.project_id"),
                                   .databaseUrl = config.address("second_app.database_url")});
}

std::string userOf(const cloud::App* a_ptrApp) {
    return a_ptrApp ? a_ptrApp->currentUser() : "";
}

// The callback gets one answer per reply. A null in the database still arrives as a value, so a
// caller can tell "nothing stored" from "could not be read". The log prefix is kept as a bare
// pointer until the reply comes, so pass a string literal or something that lives as long.
void read(cloud::App& a_app, const std::string& a_strPath, const char* a_strLogPrefix,
          std::function<void(const std::optional<Json::Value>&)> a_callback) {
    a_app.read(a_strPath, [a_strLogPrefix, callback = std::move(a_callback)](const cloud::Status& a_status,
                                                                             const Json::Value& a_value) {
        if (a_status.ok()) return callback(a_value);
        if (a_status.error == cloud::Error::Damaged) {
            engine::log("%sGetValue() returned an invalid result.", a_strLogPrefix);
        } else {
            engine::log("%sGetValue() returned error %d: %s", a_strLogPrefix, static_cast<int>(a_status.error),
                        a_status.message.c_str());
        }
        callback(std::nullopt);
    });
}

} // namespace CloudAccess
