#include "engine/render/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/device/Files.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// For pictures that nobody holds, at a content scale of 1.
constexpr float kIdlePixelBudget = 24e6F;
/// For pictures being read ahead, decoded but not yet on the display, at a content scale of 1.
constexpr float kAheadPixelBudget = 24e6F;
/// Of a frame's time, for starting and finishing what is read ahead. One picture a frame goes through whatever it
/// costs.
constexpr std::chrono::microseconds kSettleTime{1500};

float pixelsPerPoint() {
    return director().contentScale();
}

float scaledBudget(float budget) {
    return budget * pixelsPerPoint() * pixelsPerPoint();
}

/// Null unless the index names its picture and gives each frame four whole numbers.
std::optional<std::map<std::string, Rect>> framesIn(const Json::Value& root) {
    if (!root.isObject() || !root["image"].isString() || !root["frames"].isObject()) return std::nullopt;
    std::map<std::string, Rect> listed;
    const Json::Value& frames = root["frames"];
    for (auto box = frames.begin(); box != frames.end(); ++box) {
        if (!box->isArray() || box->size() != 4 ||
            !std::all_of(box->begin(), box->end(), std::mem_fn(&Json::Value::isInt)))
            return std::nullopt;
        listed[box.name()] = {(*box)[0].asInt(), (*box)[1].asInt(), (*box)[2].asInt(), (*box)[3].asInt()};
    }
    return listed;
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
        Texture* texture = nullptr;
        auto ahead = takeAhead(name, false);
        if (ahead && ahead->decoding) {
            texture = finish(*ahead);
        } else {
            const auto path = files().findResource(name);
            texture = path.empty() ? nullptr : newTexture(path);
        }
        if (!texture) return nullptr;
        for (const auto& keeper : ahead ? ahead->keepers : std::vector<std::weak_ptr<PictureKeeper>>())
            if (const auto alive = keeper.lock()) alive->pictures.emplace_back(texture);
        found = textures_.emplace(name, Entry{texture}).first;
        grown_ = true;
    }
    found->second.lastUse = ++uses_;
    return found->second.texture;
}

Texture* TextureCache::loadWhileDecoding(const std::string& name) {
    const auto queued =
        std::ranges::find_if(ahead_, [&](const Ahead& ahead) { return ahead.name == name && !ahead.isSheet; });
    if (textures_.contains(name) || queued == ahead_.end() || !queued->decoding || queued->decoding->isDone())
        return load(name);
    Ahead ahead = std::move(*queued);
    ahead_.erase(queued);
    pixelsAhead_ -= ahead.pixels;
    Texture* texture = Texture::fromDecoding(std::move(*ahead.decoding), ahead.size, pixelsPerPoint(), ahead.file);
    for (const auto& keeper : ahead.keepers)
        if (const auto alive = keeper.lock()) alive->pictures.emplace_back(texture);
    textures_.emplace(name, Entry{texture, ++uses_});
    grown_ = true;
    return texture;
}

SpriteSheet* TextureCache::loadSheet(const std::string& name) {
    if (const auto found = sheets_.find(name); found != sheets_.end()) return found->second;
    SpriteSheet* sheet = nullptr;
    if (auto ahead = takeAhead(name, true); ahead && ahead->decoding && ahead->index) {
        const Index index = std::move(*ahead->index);
        if (Texture* texture = finish(*ahead)) sheet = sheetOf(texture, index);
        for (const auto& keeper : sheet ? ahead->keepers : std::vector<std::weak_ptr<PictureKeeper>>())
            if (const auto alive = keeper.lock()) alive->pictures.emplace_back(sheet->picture);
    } else {
        const auto path = files().findResource(name);
        if (path.empty()) return nullptr;
        sheet = newSheet(path);
    }
    if (!sheet) log("ERROR: the sprite sheet %s is damaged", name.c_str());
    return sheets_[name] = sheet;
}

void TextureCache::readAhead(const std::string& name, const std::shared_ptr<PictureKeeper>& keeper) {
    if (!graphics()) return;
    if (const auto found = textures_.find(name); found != textures_.end()) {
        if (keeper) keeper->pictures.emplace_back(found->second.texture);
        return;
    }
    auto queued =
        std::ranges::find_if(ahead_, [&](const Ahead& ahead) { return ahead.name == name && !ahead.isSheet; });
    if (queued == ahead_.end()) queued = ahead_.insert(ahead_.end(), {.name = name});
    keepFor(*queued, keeper);
}

void TextureCache::readFirst(const std::string& name) {
    readAhead(name);
    const auto queued =
        std::ranges::find_if(ahead_, [&](const Ahead& ahead) { return ahead.name == name && !ahead.isSheet; });
    if (queued == ahead_.end()) return;
    std::rotate(ahead_.begin(), queued, queued + 1);
    if (!ahead_.front().decoding && !startDecoding(ahead_.front())) ahead_.pop_front();
}

void TextureCache::readSheetAhead(const std::string& name, const std::shared_ptr<PictureKeeper>& keeper) {
    if (!graphics()) return;
    if (const auto found = sheets_.find(name); found != sheets_.end()) {
        if (keeper && found->second) keeper->pictures.emplace_back(found->second->picture);
        return;
    }
    auto queued = std::ranges::find_if(ahead_, [&](const Ahead& ahead) { return ahead.name == name && ahead.isSheet; });
    if (queued == ahead_.end()) queued = ahead_.insert(ahead_.end(), {.name = name, .isSheet = true});
    keepFor(*queued, keeper);
}

void TextureCache::keepFor(Ahead& ahead, const std::shared_ptr<PictureKeeper>& keeper) {
    if (!keeper) return;
    ahead.keepers.emplace_back(keeper);
    ahead.keptForTheFirstScreen = ahead.keptForTheFirstScreen || keeper->mayShowFirst;
}

void TextureCache::settle() {
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytesToPutUp = kUploadBytesPerFrame;
    // Every frame passes over the whole queue, which during the start holds the pictures of many later screens: the
    // checks are kept to those that can change the outcome.
    const auto waits = [&](const Ahead& ahead) {
        return keptWaiting_ && ahead.decoding && !ahead.keepers.empty() &&
               (!ahead.keptForTheFirstScreen || std::ranges::none_of(ahead.keepers, [](const auto& keeper) {
                   const auto alive = keeper.lock();
                   return alive && alive->mayShowFirst;
               }));
    };
    // What waits would have been on the display by now, and costs no more memory in the queue.
    float pixelsWaiting = 0;
    if (keptWaiting_)
        for (const Ahead& ahead : ahead_) pixelsWaiting += waits(ahead) ? ahead.pixels : 0;
    for (std::size_t next = 0; next < ahead_.size();) {
        Ahead& ahead = ahead_[next];
        if (ahead.decoding) {
            // Loading it takes it out of the queue.
            if (!ahead.decoding->isDone() || waits(ahead) || !putUpSome(ahead, bytesToPutUp)) {
                ++next;
                continue;
            }
            if (ahead.isSheet)
                loadSheet(std::string(ahead.name));
            else
                tryLoad(std::string(ahead.name));
        } else {
            const bool abandoned = !ahead.keepers.empty() && std::ranges::all_of(ahead.keepers, [](const auto& keeper) {
                return keeper.expired();
            });
            const float pixelsDecoding = pixelsAhead_ - pixelsWaiting;
            if (!abandoned && pixelsDecoding > 0 && pixelsDecoding >= scaledBudget(kAheadPixelBudget))
                break;
            else if (!abandoned && startDecoding(ahead))
                ++next;
            else
                ahead_.erase(ahead_.begin() + static_cast<std::ptrdiff_t>(next));
        }
        if (std::chrono::steady_clock::now() - start > kSettleTime) break;
    }
}

bool TextureCache::startDecoding(Ahead& ahead) {
    const auto path = files().findResource(ahead.name);
    if (path.empty()) return false;
    std::filesystem::path image = path;
    if (ahead.isSheet) {
        ahead.index = readIndex(path);
        if (!ahead.index) return false;
        image = ahead.index->image;
    }
    const auto size = Texture::sizeInHeader(image);
    if (!size) return false;
    ahead.size = *size;
    ahead.pixels = size->width * size->height;
    pixelsAhead_ += ahead.pixels;
    ahead.file = image;
    ahead.decoding.emplace([image] { return DecodedPicture::decode(image); });
    return true;
}

bool TextureCache::putUpSome(Ahead& ahead, std::size_t& bytes) {
    if (!ahead.putUp) {
        if (bytes == 0) return false;
        auto picture = ahead.decoding->take();
        ahead.putUp =
            picture ? Texture::fromDecoded(std::move(*picture), pixelsPerPoint(), ahead.file, false) : nullptr;
    }
    Texture* texture = *ahead.putUp;
    if (texture && graphics()) bytes -= texture->putUp(*graphics(), bytes);
    return !texture || !graphics() || texture->isUp();
}

Texture* TextureCache::finish(Ahead& ahead) {
    pixelsAhead_ -= ahead.pixels;
    if (!ahead.decoding) return nullptr;
    std::size_t everything = SIZE_MAX;
    putUpSome(ahead, everything);
    return *ahead.putUp;
}

std::optional<TextureCache::Ahead> TextureCache::takeAhead(const std::string& name, bool isSheet) {
    const auto found = std::ranges::find_if(
        ahead_, [&](const Ahead& ahead) { return ahead.name == name && ahead.isSheet == isSheet; });
    if (found == ahead_.end()) return std::nullopt;
    Ahead ahead = std::move(*found);
    ahead_.erase(found);
    return ahead;
}

Texture* TextureCache::newTexture(const std::filesystem::path& file) {
    return Texture::fromFile(file, pixelsPerPoint());
}

SpriteSheet* TextureCache::newSheet(const std::filesystem::path& file) {
    const auto index = readIndex(file);
    if (!index) return nullptr;
    Texture* texture = newTexture(index->image);
    return texture ? sheetOf(texture, *index) : nullptr;
}

SpriteSheet* TextureCache::sheetOf(Texture* texture, const Index& index) {
    auto* sheet = make<SpriteSheet>();
    for (const auto& [frame, part] : index.frames) sheet->frames[frame] = {texture, part};
    sheet->picture = texture;
    return sheet;
}

std::optional<TextureCache::Index> TextureCache::readIndex(const std::filesystem::path& file) {
    const auto root = parseJson(files().read(file).value_or(""));
    auto frames = root ? framesIn(*root) : std::nullopt;
    if (!frames) return std::nullopt;
    return Index{file.parent_path() / (*root)["image"].asString(), std::move(*frames)};
}

std::optional<std::map<std::string, Rect>> TextureCache::framesListed(const std::string& indexText) {
    const auto root = parseJson(indexText);
    return root ? framesIn(*root) : std::nullopt;
}

void TextureCache::trim() {
    if (!std::exchange(grown_, false)) return;
    std::vector<decltype(textures_)::iterator> idle;
    for (auto entry = textures_.begin(); entry != textures_.end(); ++entry)
        if (!entry->second.texture->isShared()) idle.push_back(entry);
    std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });

    float budget = scaledBudget(kIdlePixelBudget);
    for (const auto entry : idle) {
        const Size size = entry->second.texture->pixelSize();
        budget -= size.width * size.height;
        if (budget < 0) textures_.erase(entry);
    }
}

TextureCache& textures() {
    // A picture's name may stand for another file once the resource folders change.
    static TextureCache* instance = nullptr;
    return instance ? *instance : *endOnReset(instance = new TextureCache);
}

} // namespace engine
