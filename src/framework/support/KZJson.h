#pragma once

#include <json/value.h>

#include <optional>

#include "engine/Engine.h"

namespace KZ {

/// Converts between JSON values and the engine's containers, in which every leaf is a `String`.
class KZJson {
public:
    /// Numbers become decimal text and flags "1" or "0". Null converts to nothing, and is left out of its parent.
    static engine::Object* ParseJsonObject(const Json::Value& a_value);
    /// The same, held only by the result: it touches nothing shared, so a worker thread may build it.
    static engine::Ref<engine::Object> BuildJsonObject(const Json::Value& a_value);

    /// Nothing for anything but a dictionary, an array or a string; such members are left out. An empty dictionary
    /// becomes JSON null.
    static std::optional<Json::Value> SerializeEngineObject(const engine::Object* a_ptrObject);
};

} // namespace KZ
