/*
 * Joins the folder-based app, storage and remote configuration into one service, and adds an
 * analytics log and the links that opened the game. All of them share one Connection, so cutting
 * it or setting a fault on it affects them together; the log and the links do not consult it.
 * Links wait in a list until there is a listener and fetchLinks runs.
 */
#include "cloud/folder/FolderCloud.h"

#include <json/writer.h>

#include <fstream>
#include <utility>

#include "engine/Engine.h"

namespace cloud {
namespace fs = std::filesystem;
namespace {

constexpr const char* kRemoteConfigFile = "remote_config.json";

std::string jsonOf(const std::string& text) {
    return Json::valueToQuotedString(text.c_str());
}

std::string jsonOf(std::int64_t number) {
    return std::to_string(number);
}

} // namespace

// The parts are built from the members, not from the parameters, which have been moved from. That
// relies on the order of declaration: both folders and the connection come before the parts that
// use them.
FolderCloud::FolderCloud(fs::path folder, fs::path deviceFolder)
    : folder_(std::move(folder)),
      deviceFolder_(std::move(deviceFolder)),
      storage_(folder_ / "storage", connection_),
      remoteConfig_(folder_ / kRemoteConfigFile, deviceFolder_ / kRemoteConfigFile, connection_) {}

App& FolderCloud::app(const AppOptions& options) {
    const std::string file = options.name + ".json";
    // Only the name picks the app; its files are "default.json" and "session_default.json" for the
    // default one. A second call with the same name builds nothing, and references stay valid
    // because a map does not move its elements.
    return apps_.try_emplace(options.name, folder_ / file, deviceFolder_ / ("session_" + file), connection_)
        .first->second;
}

void FolderCloud::logEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Written by hand because a Json::Value would sort the parameters.
    std::string members;
    // The variant's type picks the overload of jsonOf: text is quoted and escaped, a number is
    // written bare. A text "3" and a number 3 therefore stay distinct.
    for (const auto& [key, value] : parameters) {
        members += (members.empty() ? "" : ",") + jsonOf(key) + ":" +
                   std::visit([](const auto& v) { return jsonOf(v); }, value);
    }
    const fs::path log = folder_ / "analytics.log";
    std::error_code error;
    fs::create_directories(folder_, error);
    // When there is no log yet, file_size gives the largest possible number and sets the error, so
    // the size alone would look like a full log.
    if (fs::file_size(log, error) >= kAnalyticsLogLimit && !error)
        fs::rename(log, folder_ / "analytics.old.log", error);
    // Appends one object on a line of its own, such as {"event":"won","parameters":{"runs":120}}.
    std::ofstream(log, std::ios::app) << R"({"event":)" + jsonOf(name) + R"(,"parameters":{)" + members + "}}\n";
}

void FolderCloud::openLink(std::string url) {
    pendingLinks_.push_back(std::move(url));
}

void FolderCloud::setLinkListener(std::function<void(const std::string&)> listener) {
    linkListener_ = std::move(listener);
    fetchLinks();
}

void FolderCloud::fetchLinks() {
    // Without a listener the links stay in the list for a later call.
    if (!linkListener_) return;
    // The list is emptied before anything is posted, so a link is handed over once. The posted
    // call carries its own copy of the listener, so replacing the listener does not affect it.
    for (const std::string& url : std::exchange(pendingLinks_, {})) {
        engine::scheduler().post([listener = linkListener_, url] { listener(url); });
    }
}

} // namespace cloud
