/*
 * Walks a tree recursively, either from jsoncpp values to engine objects or back. Reading in goes
 * through one builder, which the frame-bound entry point wraps. Scalar types do not survive the
 * round trip: the number 5 is read as the text "5" and written out as a JSON string.
 */
#include "framework/support/KZJson.h"

using namespace engine;

namespace KZ {

Object* KZJson::ParseJsonObject(const Json::Value& a_value) {
    Ref<Object> root = BuildJsonObject(a_value);
    // The local reference ends with this function, so this hold is what keeps the returned raw
    // pointer valid until the frame ends.
    keepUntilFrameEnd(root);
    return root;
}

Ref<Object> KZJson::BuildJsonObject(const Json::Value& a_value) {
    switch (a_value.type()) {
        case Json::objectValue: {
            Ref<Dictionary> members = new Dictionary;
            for (auto member = a_value.begin(); member != a_value.end(); ++member)
                members->set(member.name(), BuildJsonObject(*member));
            return members;
        }
        case Json::arrayValue: {
            Ref<Array> elements = new Array;
            for (const Json::Value& element : a_value) {
                // A null element is dropped and later ones move up: [1, null, 2] gives two
                // elements, "1" and "2".
                if (Ref<Object> converted = BuildJsonObject(element)) elements->add(converted);
            }
            return elements;
        }
        case Json::stringValue:
        case Json::intValue:
        case Json::uintValue: return new String(a_value.asString());
        // Fixed six decimals, so 0.5 becomes "0.500000".
        case Json::realValue: return new String(engine::format("%f", a_value.asDouble()));
        case Json::booleanValue: return new String(a_value.asBool() ? "1" : "0");
        case Json::nullValue: break;
    }
    return nullptr;
}

std::optional<Json::Value> KZJson::SerializeEngineObject(const Object* a_ptrObject) {
    if (const auto* text = cast<String>(a_ptrObject)) return Json::Value(text->text());

    if (const auto* dictionary = cast<Dictionary>(a_ptrObject)) {
        Json::Value members;
        for (const auto& [key, member] : *dictionary) {
            if (auto value = SerializeEngineObject(member)) members[key] = std::move(*value);
        }
        return members;
    }
    if (const auto* array = cast<Array>(a_ptrObject)) {
        // Typed from the start, so an empty array stays an array.
        Json::Value elements(Json::arrayValue);
        for (const auto& element : *array) {
            if (auto value = SerializeEngineObject(element)) elements.append(std::move(*value));
        }
        return elements;
    }
    return std::nullopt;
}

} // namespace KZ
