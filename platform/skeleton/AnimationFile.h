#pragma once

#include <json/value.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "skeleton/Keys.h"
#include "skeleton/Picture.h"

/// What the readers of the two animation formats share. All but `loadCached` throw std::exception on bad content.
namespace engine::animation_file {

Json::Value readJson(const std::string& file);
/// The text parsed, which must be a JSON object.
Json::Value readObject(const std::string& text);
const SpriteSheet& readSheet(const std::string& file);
/// The frames that the text of a sheet's index lists, with no picture: what a worker thread reads pictures against.
/// Throws for a damaged index.
SpriteSheet framesWithoutPicture(const std::string& indexText);
Placement readPlacement(const Json::Value& json);
PlacementKeys readPlacementKeys(const Json::Value& json);
Picture readPicture(const Json::Value& json, const SpriteSheet& sheet);
Blend readBlend(const Json::Value& json);
/// Throws with `complaint` unless `condition` holds.
void require(bool condition, const std::string& complaint);

/// How an animation file is read on a worker thread, and finished on the main thread.
template <class Data>
struct ReadingAhead {
    /// Reads the parsed file against the frames of its sheet. It must touch nothing but its arguments.
    std::function<Data(const Json::Value&, const SpriteSheet&)> read;
    /// Gives every picture of the data the sheet's picture.
    void (*givePictures)(Data& data, Texture* sheet) = nullptr;
};

namespace detail {

/// Each `Data` that `loadCached` has read, by file and variant.
template <class Data>
std::map<std::pair<Files::Path, std::string>, std::shared_ptr<const Data>>& loaded() {
    static std::map<std::pair<Files::Path, std::string>, std::shared_ptr<const Data>> cache;
    return cache;
}

/// What a worker read of a file: null when it could not, and the main thread then reads it again to say why.
template <class Data>
struct Prefetched {
    std::shared_ptr<Data> data;
    std::string sheetFile;
    void (*givePictures)(Data&, Texture*);
};

inline std::string stampOf(const Files::Path& file, const std::string& variant) {
    return file.string() + "|" + variant;
}

} // namespace detail

/// The prefetch of a large animation and its sheet: the file is parsed and read as `Data` against the frames of
/// `sheetFile` on a worker, and the sheet's picture is decoded, so that `loadCached` later only hands the pictures
/// their sheet and holds up no frame. Nothing without a display, where there are no frames to keep smooth, nor for a
/// file that is loaded.
template <class Data>
std::optional<AssetJob> prefetchJob(const std::string& file, const std::string& variant, const std::string& sheetFile,
                                    ReadingAhead<Data> how) {
    if (!graphics()) return std::nullopt;
    const Files::Path path = files().findResource(file);
    if (path.empty() || detail::loaded<Data>().contains({path, variant})) return std::nullopt;
    // The files are found here, where the look-ups are cached, and read on the worker: the largest are megabytes.
    auto read = [path, indexPath = files().findResource(sheetFile), sheetFile, reader = std::move(how.read),
                 give = how.givePictures]() -> std::shared_ptr<void> {
        auto prefetched =
            std::make_shared<detail::Prefetched<Data>>(detail::Prefetched<Data>{nullptr, sheetFile, give});
        try {
            const SpriteSheet frames = framesWithoutPicture(files().read(indexPath).value_or(""));
            prefetched->data = std::make_shared<Data>(reader(readObject(files().read(path).value_or("")), frames));
        } catch (const std::exception&) {
        }
        return prefetched;
    };
    return AssetJob{detail::stampOf(path, variant), std::move(read), {{AssetKind::Sheet, sheetFile}}};
}

/// What `read` makes of the resource `file`, read only once for each `variant`, or what a worker prefetched of it as
/// `kind` under `name`. Null, with a log line, when the file is missing or damaged.
template <class Data>
std::shared_ptr<const Data> loadCached(AssetKind kind, const std::string& name, const std::string& file,
                                       const std::string& variant,
                                       const std::function<Data(const Json::Value&)>& read) {
    const Files::Path path = files().findResource(file);
    auto& data = detail::loaded<Data>()[{path, variant}];
    try {
        if (!data) {
            const auto prefetched = assets().takeMade<detail::Prefetched<Data>>(kind, detail::stampOf(path, variant));
            if (prefetched && prefetched->data) {
                prefetched->givePictures(*prefetched->data, readSheet(prefetched->sheetFile).picture);
                data = prefetched->data;
            }
        }
        if (!data) {
            if (graphics()) assets().noteMainThreadWork(kind, name);
            data = std::make_shared<const Data>(read(readJson(file)));
        }
        assets().noteUse(kind, name);
    } catch (const std::exception& error) {
        log("ERROR: cannot load the animation file %s: %s", file.c_str(), error.what());
        reportProblem("animation", file);
    }
    return data;
}

} // namespace engine::animation_file
