#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// The settings file: a deployment's addresses, keys and ids, and how the desktop's stand-ins answer.
/// docs/sweetspot.conf lists every setting. A key is written "section.name".
class Config {
public:
    /// Every setting at its default.
    Config();

    /// Nothing for a bad file, and then `error` is one line saying what is wrong and where. It never quotes a value.
    static std::optional<Config> load(const std::filesystem::path& file, std::string& error);
    static std::optional<Config> parse(std::string_view text, const std::string& fileName, std::string& error);

    /// Empty for a setting that has no value.
    std::string text(const std::string& key) const;
    bool flag(const std::string& key) const { return text(key) == "true"; }
    double number(const std::string& key) const;
    /// With "https://" in front unless it names its scheme.
    std::string address(const std::string& key) const;

    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

    bool operator==(const Config&) const = default;

private:
    std::map<std::string, std::string> values_;
};

/// The settings in force.
Config& config();

} // namespace host
