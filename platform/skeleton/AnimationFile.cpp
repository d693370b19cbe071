/*
 * Builds placements, keys, pictures and blends from parsed JSON, and finds the files and sheets
 * they come from. Bad content leaves by an exception from require, whose complaint loadCached logs
 * after the file's name. A worker thread uses readObject and framesWithoutPicture on text it has
 * already read, while readJson and readSheet go through the shared files and textures.
 */
#include "skeleton/AnimationFile.h"

#include <stdexcept>

#include "engine/base/Json.h"

namespace engine::animation_file {

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

Json::Value readJson(const std::string& file) {
    // Checked apart so that the log can tell a missing file from a damaged one. A file that is
    // found but cannot be read goes on as empty text.
    require(!files().findResource(file).empty(), "it is missing");
    return readObject(files().readResource(file).value_or(""));
}

Json::Value readObject(const std::string& text) {
    std::optional<Json::Value> json = parseJson(text);
    require(json && json->isObject(), "it is not a JSON object");
    // Moved out because returning *json would copy the whole tree.
    return std::move(*json);
}

const SpriteSheet& readSheet(const std::string& file) {
    const SpriteSheet* sheet = textures().loadSheet(file);
    require(sheet != nullptr, "its sheet " + file + " is missing or damaged");
    return *sheet;
}

SpriteSheet framesWithoutPicture(const std::string& indexText) {
    const auto listed = TextureCache::framesListed(indexText);
    require(listed.has_value(), "its sheet is missing or damaged");
    SpriteSheet sheet;
    // The null picture is filled in later by givePictures, once the sheet is loaded on the main
    // thread.
    for (const auto& [name, part] : *listed) sheet.frames[name] = {nullptr, part};
    return sheet;
}

Placement readPlacement(const Json::Value& json) {
    // The order must follow the members of Placement. An absent member reads as 0, but scale and
    // opacity default to 1: {"x": 5} is a shift by 5 at full size and fully opaque.
    return {json["x"].asFloat(),
            json["y"].asFloat(),
            json["rotation"].asFloat(),
            json.get("scale_x", 1).asFloat(),
            json.get("scale_y", 1).asFloat(),
            json.get("opacity", 1).asFloat()};
}

PlacementKeys readPlacementKeys(const Json::Value& json) {
    // An absent channel reads as empty text and so gives Keys without a key, which
    // PlacementKeys::apply passes over.
    const auto keys = [&](const char* channel) { return Keys(json[channel].asString()); };
    return {keys("x"), keys("y"), keys("rotation"), keys("scale_x"), keys("scale_y"), keys("opacity")};
}

Picture readPicture(const Json::Value& json, const SpriteSheet& sheet) {
    const std::string image = json["image"].asString();
    Picture picture{sheet.frame(image),
                    {json["x"].asFloat(), json["y"].asFloat()},
                    {json["width"].asFloat(), json["height"].asFloat()},
                    json["rotation"].asFloat(),
                    json["ends"][0].asFloat(),
                    json["ends"][1].asFloat()};
    require(sheet.frames.contains(image), "its sheet has no picture " + image);
    // Picture::drawBetween divides by the width.
    require(picture.size.width != 0, "the picture " + image + " has no width");
    return picture;
}

Blend readBlend(const Json::Value& json) {
    return json["additive"].asBool() ? Blend::Additive : Blend::Normal;
}

} // namespace engine::animation_file
