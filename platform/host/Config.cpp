/*
 * Reads settings as lines of `name = value` under `[section]` headers and checks them against one
 * table, which holds the known keys, their defaults and the form of their values. Parsing starts
 * from the defaults and lays the file's values over them, stopping at the first bad line. Readers
 * then look up plain strings by key and convert them on each call.
 */
#include "host/Config.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <regex>
#include <sstream>

namespace host {
namespace {

// The pattern has to match the whole value, so one that starts with "|" also accepts an empty
// value. The description completes the error "'key' must be ...".
struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form kText{".*", "text"};
constexpr Form kFlag{"true|false", "true or false"};
// Takes "12.50" but not "-1", ".5" or an empty value.
constexpr Form kNumber{R"(\d{1,6}(\.\d{1,6})?)", "a number"};
constexpr Form kName{R"([\w-]+)", "letters, digits, '-' and '_'"};
constexpr Form kId{R"([\w.:-]*)", "an id without spaces"};
constexpr Form kAddress{R"(|(https?://)?[\w.-]+(:\d+)?([/?]\S*)?)", "an http or https address"};
constexpr Form kStoreAddress{R"(|(https?|market)://\S+)", "an http, https or market address"};

struct Setting {
    std::string_view key; ///< One that ends in "." stands for every name of that section.
    const char* fallback;
    Form form;
};

// A key has to be listed here before a file may set it. Defaults are not checked against their
// form.
constexpr std::array kSettings{
    Setting{"device.version", "", kId},
    Setting{"device.online", "true", kFlag},
    Setting{"device.pictures_folder", "", kText},

    Setting{"web.service_host", "", kAddress},
    Setting{"web.signing_key", "", {"|[A-Za-z0-9]{20}", "20 letters and digits"}},
    Setting{"web.static_data_host", "", kAddress},

    Setting{"pages.rating", "", kStoreAddress},
    Setting{"pages.application_id", "", kId},
    Setting{"pages.store_id", "", {"|[0-9]+", "digits"}},
    Setting{"pages.more_games", "", kStoreAddress},
    Setting{"pages.facebook", "", kAddress},
    Setting{"pages.twitter", "", kAddress},
    Setting{"pages.special_bat", "", kAddress},

    Setting{"account.name", "player", kName},
    Setting{"account.signed_in", "false", kFlag},
    Setting{"account.answer", "accept", {"accept|refuse", "accept or refuse"}},
    Setting{"achievements.", "", kName},

    Setting{"social.account", "player", kName},
    Setting{"social.full_name", "Sam Player", kText},
    Setting{"social.answer", "accept", {"accept|refuse", "accept or refuse"}},

    Setting{"store.answer", "ask", {"ask|buy|fail|closed", "ask, buy, fail or closed"}},
    Setting{"prices.", "", kNumber},

    Setting{"video.answer", "play", {"play|complete|dismiss|error|none", "play, complete, dismiss, error or none"}},
    Setting{"video.seconds", "5", kNumber},
    Setting{"ads.house_ads", "false", kFlag},
    Setting{"ads.cross_promo_unit", "", {"|[0-9a-fA-F]{32}", "32 hexadecimal digits"}},

    Setting{"cloud.link_domain", "", kId},
    Setting{"cloud.fail",
            "",
            {"|(sign_in|read|write|upload|download|remove|fetch)(:.*)?",
             "an operation, with or without ':' and part of a path"}},
    Setting{"second_app.api_key", "", {R"(|[\w-]{39})", "39 letters, digits, '-' and '_'"}},
    Setting{"second_app.app_id", "", kId},
    Setting{"second_app.project_id", "", kId},
    Setting{"second_app.database_url", "", kAddress},
};

// Also bounds what `std::regex` is given, as common implementations recurse deeper the longer the
// text is.
constexpr std::size_t kLongestLine = 1000;

bool isWholeSection(const Setting& setting) {
    return setting.key.ends_with('.');
}

const Setting* findSetting(std::string_view key) {
    // The first match wins, so a whole-section entry would hide any single key of that section
    // listed after it. The result points into the constant table and stays valid.
    const auto found = std::ranges::find_if(kSettings, [&](const Setting& setting) {
        return isWholeSection(setting) ? key.starts_with(setting.key) : key == setting.key;
    });
    return found != kSettings.end() ? &*found : nullptr;
}

std::string trimmed(std::string_view text) {
    // The carriage return is included so that files with Windows line ends read the same.
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    // Without this, `substr` would throw on a text of nothing but blanks.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

/// What is wrong with the line; empty when it was taken.
std::string takeLine(const std::string& line, std::string& section, Config& config) {
    // A '#' starts a comment only at the beginning of a line; further on it belongs to the value.
    if (line.empty() || line.starts_with('#')) return {};
    if (line.size() > kLongestLine) return "the line is too long";
    if (line.starts_with('[') && line.ends_with(']')) {
        // "[ web ]" becomes "web.", ready to be put before a name. The section itself is not
        // checked: an unknown one is noticed at its first setting.
        section = trimmed(line.substr(1, line.size() - 2)) + ".";
        return {};
    }
    // Splits at the first '=', so a value may contain more of them: "a = b=c" gives "b=c".
    const auto equals = line.find('=');
    if (equals == std::string::npos) return "expected '[section]' or 'name = value'";
    // Before the first header the section is empty, and a full key such as "device.online" works
    // as the name.
    const std::string key = section + trimmed(line.substr(0, equals));
    const std::string value = trimmed(line.substr(equals + 1));
    const Setting* setting = findSetting(key);
    if (!setting) return "there is no setting '" + key + "'";
    if (!std::regex_match(value, std::regex(setting->form.pattern)))
        return "'" + key + "' must be " + setting->form.description;
    // A setting given twice keeps its last value.
    config.set(key, value);
    return {};
}

} // namespace

Config::Config() {
    for (const Setting& setting : kSettings) {
        // An entry for a whole section stands for names not known beforehand, so there is no key
        // to give a default to.
        if (!isWholeSection(setting)) set(std::string(setting.key), setting.fallback);
    }
}

std::optional<Config> Config::load(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    std::ifstream stream(file);
    // On some systems a directory opens as a stream and fails only when read, so it is tested for
    // separately. The error code keeps that test from throwing.
    if (!stream || std::filesystem::is_directory(file, ignored)) {
        error = file.string() + ": cannot read the settings file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.str(), file.string(), error);
}

std::optional<Config> Config::parse(std::string_view text, const std::string& fileName, std::string& error) {
    Config config;
    std::istringstream lines{std::string(text)};
    std::string section;
    std::string line;
    // Blank lines and comments are counted too, so the number matches what an editor shows. On
    // failure the half-filled settings are dropped; on success `error` is left untouched.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (const std::string problem = takeLine(trimmed(line), section, config); !problem.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
    }
    return config;
}

std::string Config::text(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : "";
}

double Config::number(const std::string& key) const {
    const std::string digits = text(key);
    double value = 0;
    // Reads a decimal point whatever the locale. An empty or unreadable text leaves the value at
    // 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

std::string Config::address(const std::string& key) const {
    const std::string value = text(key);
    // An empty value stays empty, so a caller can still tell that nothing is set. Looking for
    // "://" rather than ":" keeps a port from being taken for a scheme.
    return value.empty() || value.find("://") != std::string::npos ? value : "https://" + value;
}

Config& config() {
    // Made on the first call, with every setting at its default. Callers share this one object, so
    // assigning a loaded `Config` to the result changes the settings for all of them.
    static Config settings;
    return settings;
}

} // namespace host
