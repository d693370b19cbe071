#pragma once

#include <json/value.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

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

template <class Data>
struct Ahead {
    std::string variant;
    std::string sheetFile;
    void (*givePictures)(Data&, Texture*);
    /// Null when the worker could not read the file, which the main thread then reads again to say why.
    BackgroundWork<std::shared_ptr<Data>> reading;
};

/// The files on their way, by file.
template <class Data>
std::map<Files::Path, Ahead<Data>>& readingAhead() {
    static std::map<Files::Path, Ahead<Data>> ahead;
    return ahead;
}

/// What a worker read of `file`, with its pictures; null when nothing was read ahead or the worker failed.
template <class Data>
std::shared_ptr<const Data> takeReadAhead(const Files::Path& file, const std::string& variant) {
    auto found = readingAhead<Data>().find(file);
    if (found == readingAhead<Data>().end()) return nullptr;
    Ahead<Data> ahead = std::move(found->second);
    readingAhead<Data>().erase(found);
    std::shared_ptr<Data> data = ahead.reading.take();
    if (!data || ahead.variant != variant) return nullptr;
    ahead.givePictures(*data, readSheet(ahead.sheetFile).picture);
    return data;
}

} // namespace detail

/// Starts on a large animation and its sheet on worker threads: the file is parsed and read as `Data` against the
/// frames of `sheetFile`, and the sheet's picture is decoded, so that `loadCached` later only hands the pictures their
/// sheet and holds up no frame. Nothing without a display, where there are no frames to keep smooth, nor for a file
/// that is loaded or on its way.
template <class Data>
void readAhead(const std::string& file, const std::string& variant, const std::string& sheetFile,
               ReadingAhead<Data> how) {
    if (!graphics()) return;
    const Files::Path path = files().findResource(file);
    if (path.empty() || detail::loaded<Data>().contains({path, variant}) || detail::readingAhead<Data>().contains(path))
        return;
    // The files are found here, where the look-ups are cached, and read on the worker: the largest are megabytes.
    auto read = [path, indexPath = files().findResource(sheetFile),
                 reader = std::move(how.read)]() -> std::shared_ptr<Data> {
        try {
            const SpriteSheet frames = framesWithoutPicture(files().read(indexPath).value_or(""));
            return std::make_shared<Data>(reader(readObject(files().read(path).value_or("")), frames));
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    detail::readingAhead<Data>().try_emplace(
        path, detail::Ahead<Data>{variant, sheetFile, how.givePictures, BackgroundWork<std::shared_ptr<Data>>(read)});
    textures().readSheetAhead(sheetFile);
}

/// Whether a worker is still reading a file asked for ahead. Its sheet's picture is the texture cache's to say.
template <class Data>
bool isReadingAhead() {
    return std::ranges::any_of(detail::readingAhead<Data>(),
                               [](const auto& entry) { return !entry.second.reading.isDone(); });
}

/// What `read` makes of the resource `file`, read only once for each `variant`, or what a worker read of it ahead.
/// Null, with a log line, when the file is missing or damaged.
template <class Data>
std::shared_ptr<const Data> loadCached(const std::string& file, const std::string& variant,
                                       const std::function<Data(const Json::Value&)>& read) {
    const Files::Path path = files().findResource(file);
    auto& data = detail::loaded<Data>()[{path, variant}];
    try {
        if (!data) data = detail::takeReadAhead<Data>(path, variant);
        if (!data) data = std::make_shared<const Data>(read(readJson(file)));
    } catch (const std::exception& error) {
        log("ERROR: cannot load the animation file %s: %s", file.c_str(), error.what());
        reportProblem("animation", file);
    }
    return data;
}

} // namespace engine::animation_file
