#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/device/Files.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Keys.h"
#include "skeleton/Picture.h"

/// What the readers of the two animation formats share. All but `loadCached` throw std::exception on bad content.
namespace engine::animation_file {

Json::Value readJson(const std::string& file);
const SpriteSheet& readSheet(const std::string& file);
Placement readPlacement(const Json::Value& json);
PlacementKeys readPlacementKeys(const Json::Value& json);
Picture readPicture(const Json::Value& json, const SpriteSheet& sheet);
Blend readBlend(const Json::Value& json);
/// Starts on a large animation and its sheet in the background, so that loading them later holds up no frame.
void readAhead(const std::string& file, const std::string& sheetFile);
/// Throws with `complaint` unless `condition` holds.
void require(bool condition, const std::string& complaint);

/// What `read` makes of the resource `file`, read only once for each `variant`. Null, with a log line, when the file
/// is missing or damaged.
template <class Data>
std::shared_ptr<const Data> loadCached(const std::string& file, const std::string& variant,
                                       const std::function<Data(const Json::Value&)>& read) {
    static std::map<std::pair<Files::Path, std::string>, std::shared_ptr<const Data>> cache;
    auto& data = cache[{files().findResource(file), variant}];
    try {
        if (!data) data = std::make_shared<const Data>(read(readJson(file)));
    } catch (const std::exception& error) {
        log("ERROR: cannot load the animation file %s: %s", file.c_str(), error.what());
        reportProblem("animation", file);
    }
    return data;
}

} // namespace engine::animation_file
