/*
 * Reads and writes JSON objects and copies files so that a failed write leaves the old file in
 * place. Both writers go through replaceFile, which builds a temporary file and renames it over
 * the target. JsonFile keeps one object in memory and saves all of it whenever a member changes.
 */
#include "disk/JsonFile.h"

#include <json/json.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Engine.h"
#include "engine/base/Json.h"

namespace disk {
namespace fs = std::filesystem;
namespace {

// `write` fills the temporary file and tells whether it succeeded. The rename comes last and
// replaces the target in one step, so a reader finds the old file or the new one, never half of
// one.
bool replaceFile(const fs::path& file, const std::function<bool(const fs::path&)>& write) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Two games may share a cloud folder.
    const fs::path temporary = file.string() + "." + std::to_string(getpid()) + ".tmp";
    if (write(temporary)) {
        fs::rename(temporary, file, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    return false;
}

} // namespace

std::optional<Json::Value> parseJson(const std::string& text) {
    auto value = engine::parseJson(text);
    // A bare number, text or null is valid JSON but is refused here.
    if (value && !value->isObject() && !value->isArray()) value.reset();
    return value;
}

std::optional<Json::Value> readObject(const fs::path& file) {
    std::error_code error;
    // A file that does not exist yet is an empty object, not damage. If the look itself fails, the
    // read below decides.
    if (!fs::exists(file, error) && !error) return Json::Value(Json::objectValue);
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    std::optional<Json::Value> value = parseJson(text.str());
    return value && value->isObject() ? value : std::nullopt;
}

bool writeObject(const fs::path& file, const Json::Value& object) {
    return replaceFile(file, [&](const fs::path& temporary) {
        std::ofstream stream(temporary);
        stream << object.toStyledString();
        // Closing flushes what is buffered, so a full disk shows in good() before the file takes
        // the old one's place.
        stream.close();
        return stream.good();
    });
}

bool copyFile(const fs::path& from, const fs::path& to) {
    return replaceFile(to, [&](const fs::path& temporary) {
        std::error_code error;
        return fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    });
}

JsonFile::JsonFile(fs::path file) : file_(std::move(file)), object_(Json::objectValue) {
    // A damaged file is moved aside and the object starts empty, so the next save does not
    // overwrite what might still be recovered.
    if (auto object = readObject(file_)) {
        object_ = std::move(*object);
        return;
    }
    engine::log("ERROR: %s is damaged; it is kept as %s.damaged", file_.c_str(), file_.filename().c_str());
    std::error_code ignored;
    fs::rename(file_, file_.string() + ".damaged", ignored);
}

void JsonFile::set(const std::string& name, Json::Value value) {
    // Setting the same value again costs no write.
    if (get(name) == value) return;
    object_[name] = std::move(value);
    save();
}

void JsonFile::remove(const std::string& name) {
    if (!object_.isMember(name)) return;
    object_.removeMember(name);
    save();
}

void JsonFile::save() const {
    // A failure is logged and not passed on. The change stays in memory, and the next save writes
    // the whole object, this change included.
    if (!writeObject(file_, object_)) engine::log("ERROR: Could not write %s", file_.c_str());
}

} // namespace disk
