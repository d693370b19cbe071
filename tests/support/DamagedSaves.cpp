#include "support/DamagedSaves.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <sstream>

#include "engine/Engine.h"

namespace {

using Report = std::function<void(const std::string& damage)>;

std::vector<Json::Value> wrongValuesFor(const Json::Value& sound) {
    if (sound.isObject() || sound.isArray()) return {Json::nullValue, Json::arrayValue, Json::objectValue, "text"};
    // The empty text also reads as 0 and as false.
    return {Json::nullValue, Json::arrayValue, "", "-2147483648%s%n", 1e300};
}

/// Damages `value` and everything in it, one place at a time, and mends each again after `report`.
void damageInside(Json::Value& value, const std::string& path, const Report& report) {
    const auto damageChild = [&](Json::Value& child, const std::string& childPath) {
        for (Json::Value wrong : wrongValuesFor(child)) {
            child.swap(wrong);
            report(childPath + " = " + child.toStyledString());
            child.swap(wrong);
        }
        damageInside(child, childPath, report);
    };
    if (value.isObject())
        for (const std::string& key : value.getMemberNames()) damageChild(value[key], path + "/" + key);
    else if (value.isArray() && !value.empty())
        damageChild(value[0], path + "/0");
}

} // namespace

void forEachDamagedForm(const std::string& soundText, const std::function<void(const std::string&)>& read) {
    const auto attempt = [&](const std::string& damage, const std::string& text) {
        SCOPED_TRACE(damage);
        read(text);
        engine::drainReleasePool();
    };

    for (const char* text : {"", " \n", "null", "7", "\"text\"", "[]", "{}", "[[]]", "[{}]", "\xff\xfe<html>"})
        attempt(std::string("replaced by ") + text, text);
    attempt("filled with zeros", std::string(soundText.size(), '\0'));
    attempt("nested without end", std::string(100'000, '['));
    for (const std::size_t length : {std::size_t{1}, soundText.size() / 2, soundText.find_last_of("]}")})
        attempt("cut to " + std::to_string(length) + " bytes", soundText.substr(0, length));

    // A null member is left out when a file is read, so that one stands for a missing member too.
    Json::Value root;
    std::istringstream(soundText) >> root;
    damageInside(root, "", [&](const std::string& damage) { attempt(damage, Json::FastWriter().write(root)); });
}
