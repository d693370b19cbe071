/*
 * Wraps JsonCpp's reader and writer, turning both ways in which parsing can fail, a false return
 * and an exception, into an empty optional.
 */
#include "engine/base/Json.h"

#include <memory>

namespace engine {

std::optional<Json::Value> parseJson(std::string_view text, std::string* error) {
    Json::CharReaderBuilder builder;
    // By default the reader ignores what follows the root value, so `{} x` would pass as `{}`.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (Json::Value root; reader->parse(text.data(), text.data() + text.size(), &root, error)) return root;
    } catch (const Json::Exception& tooDeep) {
        if (error) *error = tooDeep.what();
    }
    return std::nullopt;
}

std::string toJson(const Json::Value& value, bool indented) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indented ? "  " : "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

} // namespace engine
