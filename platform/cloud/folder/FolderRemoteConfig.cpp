/*
 * Serves configuration in two stages: fetch() reads the shared file into memory, and
 * activateFetched() copies that into this device's own file, which value() reads. A fetch alone
 * therefore changes no value that the game sees.
 */
#include "cloud/folder/FolderRemoteConfig.h"

namespace cloud {
namespace {

constexpr const char* kValues = "values";

} // namespace

FolderRemoteConfig::FolderRemoteConfig(std::filesystem::path remoteFile, std::filesystem::path activatedFile,
                                       const Connection& connection)
    : remoteFile_(std::move(remoteFile)), activated_(std::move(activatedFile)), connection_(connection) {}

void FolderRemoteConfig::fetch(int /*cacheSeconds*/, Done done) {
    Status status = connection_.check("fetch", remoteFile_.stem());
    if (status.ok()) {
        // A missing file reads as an empty object, so such a fetch succeeds with no values. A
        // damaged file clears what was fetched before, while a failed check above leaves it in
        // place.
        fetched_ = disk::readObject(remoteFile_);
        if (!fetched_) status = {Error::Damaged, "The remote configuration is not a JSON object."};
    }
    answer(std::move(done), status);
}

void FolderRemoteConfig::activateFetched() {
    // Replaces the whole set, so a member that has gone from the remote file falls back to its
    // default. With nothing fetched, the earlier values stay.
    if (fetched_) activated_.set(kValues, *fetched_);
}

std::string FolderRemoteConfig::value(const std::string& key) const {
    const Json::Value& values = activated_.get(kValues);
    // A member that is null counts as absent and gets the default.
    if (values.isObject() && !values[key].isNull()) {
        const Json::Value& value = values[key];
        // Objects and arrays have no plain text form, so they are served as JSON; the number 3
        // becomes "3".
        return value.isObject() || value.isArray() ? value.toStyledString() : value.asString();
    }
    const auto fallback = defaults_.find(key);
    return fallback != defaults_.end() ? fallback->second : "";
}

} // namespace cloud
