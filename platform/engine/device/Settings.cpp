/*
 * Keeps values as text by key in memory and stores them as one JSON object. Setters change the map
 * and raise two flags; `flush` then calls the writer, if there is one, or replaces the file
 * itself. Numbers and flags are converted to text when set and back when read.
 */
#include "engine/device/Settings.h"

#include "engine/base/Containers.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/SaveQueue.h"
#include "engine/device/Files.h"

namespace engine {

void Settings::open(std::filesystem::path file) {
    // The assignment below resets each field, so the writer is taken out first and put back.
    auto keptWriter = std::move(writer_);
    *this = Settings();
    writer_ = std::move(keptWriter);
    file_ = std::move(file);
    if (!files().exists(file_)) return;
    const auto root = parseJson(files().read(file_).value_or(""));
    if (!root || !root->isObject()) {
        log("ERROR: the settings store is damaged; it is kept as %s.damaged", file_.filename().c_str());
        files().rename(file_, file_.string() + ".damaged");
        return;
    }
    // Numbers and booleans are taken over as text; nulls, arrays and objects are left out.
    for (auto member = root->begin(); member != root->end(); ++member)
        if (member->isConvertibleTo(Json::stringValue) && !member->isNull())
            values_[member.name()] = member->asString();
}

bool Settings::flush() {
    // Cleared whatever the outcome, so a failing write is not repeated by `flushChanges` each
    // time. `unsaved_` stays set after a failure, and a direct `flush` tries again.
    changedSinceFlush_ = false;
    if (!unsaved_ || file_.empty()) return true;
    if (writer_) {
        // Cleared before the call, so a value set while the writer runs still counts as unsaved.
        unsaved_ = false;
        writer_();
        return true;
    }
    // A queued save may write this file too; landing later, it would put older values over these.
    saveQueue().finish();
    unsaved_ = !files().replace(file_, textWith({}));
    if (unsaved_) log("ERROR: the settings store could not be written");
    return !unsaved_;
}

std::string Settings::textWith(const std::map<std::string, std::string>& changes) const {
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : values_) root[key] = value;
    for (const auto& [key, value] : changes) root[key] = value;
    return toJson(root, true);
}

void Settings::flushChanges() {
    if (changedSinceFlush_) flush();
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return std::string(found == values_.end() ? fallback : found->second);
}

bool Settings::flag(std::string_view key, bool fallback) const {
    return contains(key) ? String(text(key)).asBool() : fallback;
}

int Settings::integer(std::string_view key, int fallback) const {
    return contains(key) ? String(text(key)).asInt() : fallback;
}

double Settings::number(std::string_view key, double fallback) const {
    return contains(key) ? String(text(key)).asDouble() : fallback;
}

void Settings::setText(std::string_view key, std::string_view value) {
    // Setting an equal value causes no write. The key must be checked as well, since a missing one
    // also reads as empty text.
    if (contains(key) && text(key) == value) return;
    values_[std::string(key)] = value;
    unsaved_ = changedSinceFlush_ = true;
}

void Settings::setFlag(std::string_view key, bool value) {
    setText(key, value ? "true" : "false");
}

void Settings::setInteger(std::string_view key, int value) {
    setText(key, std::to_string(value));
}

void Settings::setNumber(std::string_view key, double value) {
    // Seventeen significant digits bring back the exact double: 0.1 is kept as
    // 0.10000000000000001.
    setText(key, format("%.17g", value));
}

void Settings::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) unsaved_ = changedSinceFlush_ = true;
}

Settings& settings() {
    static auto* instance = new Settings;
    return *instance;
}

} // namespace engine
