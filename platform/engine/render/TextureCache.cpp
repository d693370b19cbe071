#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// For pictures that nobody holds, at a content scale of 1.
constexpr float kIdlePixelBudget = 24e6F;

SpriteSheet* readSheet(const std::filesystem::path& file) {
    const auto root = parseJson(files().read(file).value_or(""));
    if (!root || !root->isObject() || !(*root)["image"].isString() || !(*root)["frames"].isObject()) return nullptr;
    Texture* texture = Texture::fromFile(file.parent_path() / (*root)["image"].asString(), director().contentScale());
    if (!texture) return nullptr;
    auto* sheet = make<SpriteSheet>();
    const Json::Value& frames = (*root)["frames"];
    for (auto box = frames.begin(); box != frames.end(); ++box) {
        if (!box->isArray() || box->size() != 4 ||
            !std::all_of(box->begin(), box->end(), std::mem_fn(&Json::Value::isInt)))
            return nullptr;
        sheet->frames[box.name()] = {texture,
                                     {(*box)[0].asInt(), (*box)[1].asInt(), (*box)[2].asInt(), (*box)[3].asInt()}};
    }
    return sheet;
}

} // namespace

Frame SpriteSheet::frame(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? Frame() : found->second;
}

Texture* TextureCache::load(const std::string& name) {
    Texture* texture = tryLoad(name);
    if (!texture) reportProblem("image", name);
    return texture;
}

Texture* TextureCache::tryLoad(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        const auto path = files().findResource(name);
        Texture* texture = path.empty() ? nullptr : Texture::fromFile(path, director().contentScale());
        if (!texture) return nullptr;
        found = textures_.emplace(name, Entry{texture}).first;
        grown_ = true;
    }
    found->second.lastUse = ++uses_;
    return found->second.texture;
}

SpriteSheet* TextureCache::loadSheet(const std::string& name) {
    if (const auto found = sheets_.find(name); found != sheets_.end()) return found->second;
    const auto path = files().findResource(name);
    if (path.empty()) return nullptr;
    SpriteSheet* sheet = readSheet(path);
    if (!sheet) log("ERROR: the sprite sheet %s is damaged", name.c_str());
    return sheets_[name] = sheet;
}

void TextureCache::trim() {
    if (!std::exchange(grown_, false)) return;
    std::vector<decltype(textures_)::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry)
        if (!entry->second.texture->isShared()) idle.push_back(entry);
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });

    float budget = kIdlePixelBudget * director().contentScale() * director().contentScale();
    for (const auto entry : idle) {
        const Size size = entry->second.texture->pixelSize();
        budget -= size.width * size.height;
        if (budget < 0) textures_.erase(entry);
    }
}

TextureCache& textures() {
    static auto* instance = new TextureCache;
    return *instance;
}

} // namespace engine
