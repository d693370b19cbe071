/*
 * Keeps loaded pictures and sprite sheets by name, so that asking again gives the same object. A
 * name that is not in the cache is first sought among the prefetched pictures of `assets()`, then
 * as a resource file that is decoded on the spot. Loading a picture into `textures_` marks the
 * cache as grown, and the next `trim` drops idle pictures beyond a pixel budget. Sheets are kept
 * apart in `sheets_`, which `trim` leaves alone.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/device/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// For pictures that nobody holds, at a content scale of 1.
constexpr float kIdlePixelBudget = 12e6F;

float pixelsPerPoint() {
    return director().contentScale();
}

// Both sides of a picture grow with the content scale, so the budget grows with its square: at
// scale 2, 12 million pixels become 48 million.
float scaledBudget(float budget) {
    return budget * pixelsPerPoint() * pixelsPerPoint();
}

} // namespace

Frame SpriteSheet::frame(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? Frame() : found->second;
}

// A failure is not remembered, so each call for a missing name searches and reports again.
Texture* TextureCache::load(const std::string& name) {
    Texture* texture = tryLoad(name);
    if (!texture) reportProblem("image", name);
    return texture;
}

Texture* TextureCache::tryLoad(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        Ref<Texture> texture = assets().takePicture(name, false);
        if (!texture) {
            const auto path = files().findResource(name);
            if (path.empty()) return nullptr;
            if (graphics()) assets().noteMainThreadWork(AssetKind::Picture, name);
            texture = newTexture(path);
        }
        // A damaged file gives no texture, and no entry is made for it.
        if (!texture) return nullptr;
        found = textures_.emplace(name, Entry{texture}).first;
        grown_ = true;
    }
    assets().noteUse(AssetKind::Picture, name);
    // A running number rather than a time: the higher, the more recently loaded. `trim` sorts by
    // it.
    found->second.lastUse = ++uses_;
    // The caller gets a plain pointer and must hold it in a `Ref` to keep it: with the cache as
    // its only holder, `trim` may drop it.
    return found->second.texture;
}

Texture* TextureCache::loadPrefetching(const std::string& name) {
    if (textures_.contains(name)) return load(name);
    const Ref<Texture> texture = assets().takePicture(name, false, false);
    // Nothing was prefetched, so the ordinary way applies, with its report of a missing picture.
    if (!texture) return load(name);
    assets().noteUse(AssetKind::Picture, name);
    // This entry does not pass through `tryLoad`, so its use number and `grown_` are set here.
    textures_.emplace(name, Entry{texture, ++uses_});
    grown_ = true;
    return texture;
}

SpriteSheet* TextureCache::loadSheet(const std::string& name) {
    // A null entry stands for a sheet found damaged earlier: it is returned without another read
    // or log line.
    if (const auto found = sheets_.find(name); found != sheets_.end()) {
        if (found->second) assets().noteUse(AssetKind::Sheet, name);
        return found->second;
    }
    SpriteSheet* sheet = nullptr;
    std::map<std::string, Rect> frames;
    if (const Ref<Texture> texture = assets().takePicture(name, true, true, &frames)) {
        sheet = sheetOf(texture, frames);
    } else {
        const auto path = files().findResource(name);
        // A missing sheet leaves no entry, so a later call looks for it again.
        if (path.empty()) return nullptr;
        if (graphics()) assets().noteMainThreadWork(AssetKind::Sheet, name);
        sheet = newSheet(path);
    }
    if (sheet)
        assets().noteUse(AssetKind::Sheet, name);
    else
        log("ERROR: the sprite sheet %s is damaged", name.c_str());
    // Stores null for a damaged sheet too.
    return sheets_[name] = sheet;
}

// Neither loads anything nor counts as a use, so it does not change the order in which `trim`
// drops pictures.
Texture* TextureCache::loaded(const std::string& name, bool isSheet) const {
    if (isSheet) {
        const auto found = sheets_.find(name);
        return found == sheets_.end() || !found->second ? nullptr : found->second->picture.get();
    }
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second.texture.get();
}

Texture* TextureCache::newTexture(const std::filesystem::path& file) {
    return Texture::fromFile(file, pixelsPerPoint());
}

SpriteSheet* TextureCache::newSheet(const std::filesystem::path& file) {
    const auto index = readIndex(file);
    if (!index) return nullptr;
    Texture* texture = newTexture(index->image);
    return texture ? sheetOf(texture, index->frames) : nullptr;
}

SpriteSheet* TextureCache::sheetOf(Texture* texture, const std::map<std::string, Rect>& frames) {
    auto* sheet = make<SpriteSheet>();
    // Each frame holds the texture itself, so a frame that is kept also keeps the picture.
    for (const auto& [frame, part] : frames) sheet->frames[frame] = {texture, part};
    sheet->picture = texture;
    return sheet;
}

std::optional<TextureCache::Index> TextureCache::readIndex(const std::filesystem::path& file) {
    const auto root = parseJson(files().read(file).value_or(""));
    auto frames = root ? framesIn(*root) : std::nullopt;
    // `framesIn` has checked that `image` is a string, which the line below relies on.
    if (!frames) return std::nullopt;
    // The picture's path is relative to the index: `ui/a.json` naming `x.png` leads to `ui/x.png`.
    return Index{file.parent_path() / (*root)["image"].asString(), std::move(*frames)};
}

/// Null unless the index names its picture and gives each frame four whole numbers.
std::optional<std::map<std::string, Rect>> TextureCache::framesIn(const Json::Value& root) {
    // The root must be known to be an object before it is asked for members. A missing member
    // reads as a null value and fails its check.
    if (!root.isObject() || !root["image"].isString() || !root["frames"].isObject()) return std::nullopt;
    std::map<std::string, Rect> listed;
    const Json::Value& frames = root["frames"];
    for (auto box = frames.begin(); box != frames.end(); ++box) {
        // One bad frame rejects the whole index, so a sheet is never left with some frames
        // missing.
        if (!box->isArray() || box->size() != 4 ||
            !std::all_of(box->begin(), box->end(), std::mem_fn(&Json::Value::isInt)))
            return std::nullopt;
        listed[box.name()] = {(*box)[0].asInt(), (*box)[1].asInt(), (*box)[2].asInt(), (*box)[3].asInt()};
    }
    return listed;
}

std::optional<std::map<std::string, Rect>> TextureCache::framesListed(const std::string& indexText) {
    const auto root = parseJson(indexText);
    return root ? framesIn(*root) : std::nullopt;
}

void TextureCache::trim() {
    // Without a new picture since the last call there is nothing to do. Pictures let go in the
    // meantime wait for the next load.
    if (!std::exchange(grown_, false)) return;
    // Erasing from an unordered map leaves the iterators to other entries valid, so they can be
    // gathered first.
    std::vector<decltype(textures_)::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry)
        if (!entry->second.texture->isShared()) idle.push_back(entry);
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });

    float budget = scaledBudget(kIdlePixelBudget);
    for (const auto entry : idle) {
        const Size size = entry->second.texture->pixelSize();
        budget -= size.width * size.height;
        // The budget only falls, so once it is below zero all older pictures go too. At scale 1,
        // three idle pictures of 5 million pixels leave 7, 2 and -3 million: the oldest is
        // dropped.
        if (budget < 0) textures_.erase(entry);
    }
}

TextureCache& textures() {
    // A picture's name may stand for another file once the resource folders change.
    static TextureCache* instance = nullptr;
    return instance ? *instance : *endOnReset(instance = new TextureCache);
}

} // namespace engine
