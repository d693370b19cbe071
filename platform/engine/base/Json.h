#pragma once

#include <json/json.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Never throws. On failure `error`, if given, says what is wrong and where.
std::optional<Json::Value> parseJson(std::string_view text, std::string* error = nullptr);
/// On one line, or indented for people to read.
std::string toJson(const Json::Value& value, bool indented = false);

} // namespace engine
