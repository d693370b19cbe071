#pragma once

#include <json/value.h>

#include <filesystem>
#include <optional>
#include <string>

/// Files of the desktop's stand-ins, which lie outside the game's own save and resource folders.
namespace disk {

/// Nothing unless the text is a JSON object or array.
std::optional<Json::Value> parseJson(const std::string& text);

/// An empty object when there is no such file; nothing when it cannot be read or is not a JSON object.
std::optional<Json::Value> readObject(const std::filesystem::path& file);

// These make the folders they need and replace the file in one step, so a reader never sees half of it.
bool writeObject(const std::filesystem::path& file, const Json::Value& object);
bool copyFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// What a stand-in remembers between launches: a small object in a file of its own. A damaged file reads as empty.
class JsonFile {
public:
    explicit JsonFile(std::filesystem::path file);

    /// Null for a member that is missing.
    const Json::Value& get(const std::string& name) const { return object_[name]; }
    std::string text(const std::string& name) const { return get(name).isString() ? get(name).asString() : ""; }
    const Json::Value& all() const { return object_; }

    void set(const std::string& name, Json::Value value);
    void remove(const std::string& name);

private:
    void save() const;

    std::filesystem::path file_;
    Json::Value object_;
};

} // namespace disk
