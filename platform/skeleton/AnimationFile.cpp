#include "skeleton/AnimationFile.h"

#include <stdexcept>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Json.h"

namespace engine::animation_file {

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

namespace {

/// Null for anything but an object.
Json::Value parseObject(const std::string& text) {
    Json::Value json = parseJson(text).value_or(Json::Value());
    return json.isObject() ? std::move(json) : Json::Value();
}

/// Every file that has been asked for, with its parsing while that is ahead of its use.
std::map<std::string, std::optional<BackgroundWork<Json::Value>>>& filesAskedFor() {
    static std::map<std::string, std::optional<BackgroundWork<Json::Value>>> asked;
    return asked;
}

} // namespace

void readAhead(const std::string& file, const std::string& sheetFile) {
    // With no display there are no frames to keep smooth.
    if (!graphics()) return;
    const auto [entry, isNew] = filesAskedFor().try_emplace(file);
    if (!isNew) return;
    entry->second.emplace([text = files().readResource(file).value_or("")] { return parseObject(text); });
    textures().readSheetAhead(sheetFile);
}

Json::Value readJson(const std::string& file) {
    auto parsing = std::exchange(filesAskedFor()[file], std::nullopt);
    require(!files().findResource(file).empty(), "it is missing");
    Json::Value json = parsing ? parsing->take() : parseObject(files().readResource(file).value_or(""));
    require(json.isObject(), "it is not a JSON object");
    return json;
}

const SpriteSheet& readSheet(const std::string& file) {
    const SpriteSheet* sheet = textures().loadSheet(file);
    require(sheet != nullptr, "its sheet " + file + " is missing or damaged");
    return *sheet;
}

Placement readPlacement(const Json::Value& json) {
    return {json["x"].asFloat(),
            json["y"].asFloat(),
            json["rotation"].asFloat(),
            json.get("scale_x", 1).asFloat(),
            json.get("scale_y", 1).asFloat(),
            json.get("opacity", 1).asFloat()};
}

PlacementKeys readPlacementKeys(const Json::Value& json) {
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
    require(static_cast<bool>(picture.frame), "its sheet has no picture " + image);
    require(picture.size.width != 0, "the picture " + image + " has no width");
    return picture;
}

Blend readBlend(const Json::Value& json) {
    return json["additive"].asBool() ? Blend::Additive : Blend::Normal;
}

} // namespace engine::animation_file
