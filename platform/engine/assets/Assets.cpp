/*
 * Prefetches files in two stores that `prefetch` fills. Pictures and sheets queue in `ahead_`:
 * `startDecoding` gives one to a worker, `upload` sends its pixels up in portions, and
 * `takePicture` removes it, early if a loader wants it sooner. The other kinds stay in `jobs_`, by
 * kind and name, until they are taken, replaced or forgotten. `pixelsAhead_` must stay the sum of
 * `pixels` over the entries whose decoding has started, so removing such an entry must subtract
 * its own. Manifests and declarations supply the names to ask for.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <iterator>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Singletons.h"
#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// For pictures being prefetched, decoded but not yet uploaded, at a content scale of 1.
constexpr float kAheadPixelBudget = 24e6F;
/// Of a frame's time, for starting and finishing what is prefetched. One picture a frame goes through whatever it
/// costs.
constexpr std::chrono::microseconds kUploadTime{1500};
constexpr const char* kManifestsFile = "manifests.json";

// `kindName` uses the row it finds without checking, so each `AssetKind` needs one here. Manifests
// use the same words: after a change, `manifestsFrom` refuses a text that has the old one.
constexpr std::array<std::pair<AssetKind, const char*>, 6> kKindNames{{{AssetKind::Picture, "picture"},
                                                                       {AssetKind::Sheet, "sheet"},
                                                                       {AssetKind::Skeleton, "skeleton"},
                                                                       {AssetKind::Sequence, "sequence"},
                                                                       {AssetKind::ItemSheet, "items"},
                                                                       {AssetKind::Table, "table"}}};

float pixelsPerPoint() {
    return director().contentScale();
}

// Pixels grow with the scale in both directions, hence the square: at a content scale of 2, 24
// million pixels become 96 million.
float scaledBudget(float budget) {
    return budget * pixelsPerPoint() * pixelsPerPoint();
}

// Built at the first call, so `defineKind` works even from another file's static initialiser.
std::map<AssetKind, AssetStarter>& starters() {
    static std::map<AssetKind, AssetStarter> defined;
    return defined;
}

std::multimap<std::string, Declaration>& declarations() {
    static std::multimap<std::string, Declaration> declared;
    return declared;
}

std::vector<ScreenDeclaration>& everyScreensDeclarations() {
    static std::vector<ScreenDeclaration> declared;
    return declared;
}

bool isPictureKind(AssetKind kind) {
    return kind == AssetKind::Picture || kind == AssetKind::Sheet;
}

// Compares owners without locking, so an expired group is still told apart from the others.
bool holds(const std::vector<std::weak_ptr<AssetGroup>>& groups, const std::shared_ptr<AssetGroup>& group) {
    return std::ranges::any_of(
        groups, [&](const auto& each) { return !each.owner_before(group) && !group.owner_before(each); });
}

void join(std::vector<std::weak_ptr<AssetGroup>>& groups, const std::shared_ptr<AssetGroup>& group) {
    if (group && !holds(groups, group)) groups.emplace_back(group);
}

} // namespace

const char* kindName(AssetKind kind) {
    const auto found = std::ranges::find(kKindNames, kind, &std::pair<AssetKind, const char*>::first);
    return found->second;
}

std::optional<AssetKind> kindNamed(std::string_view name) {
    const auto found =
        std::ranges::find_if(kKindNames, [&](const auto& entry) { return std::string_view(entry.second) == name; });
    return found == kKindNames.end() ? std::nullopt : std::optional(found->first);
}

bool AssetHandle::isReady() const {
    return !state_ || state_->ready;
}

void Assets::defineKind(AssetKind kind, AssetStarter starter) {
    starters()[kind] = std::move(starter);
}

AssetHandle Assets::prefetch(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name) {
    if (isPictureKind(kind)) return prefetchPicture(group, name, kind == AssetKind::Sheet);
    return prefetchJob(group, kind, name, std::nullopt);
}

AssetHandle Assets::prefetch(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name,
                             AssetJob job) {
    return prefetchJob(group, kind, name, std::move(job));
}

AssetHandle Assets::prefetchPicture(const std::shared_ptr<AssetGroup>& group, const std::string& name, bool isSheet) {
    if (!graphics()) return {};
    if (Texture* loaded = textures().loaded(name, isSheet)) {
        if (group) group->held.emplace_back(loaded);
        return {};
    }
    auto queued = std::ranges::find_if(
        ahead_, [&](const Ahead& ahead) { return ahead.name == name && ahead.isSheet == isSheet; });
    if (queued == ahead_.end()) queued = ahead_.insert(ahead_.end(), Ahead{.name = name, .isSheet = isSheet});
    const Priority priority = group ? group->priority : Priority::First;
    // The smaller value is the sooner: `Later` and then `First` gives `First`. A new entry starts
    // at `Later`, so its first request decides.
    queued->priority = std::min(queued->priority, priority);
    queued->grouped = queued->grouped || group;
    join(queued->groups, group);
    AssetHandle handle;
    handle.state_ = std::make_shared<AssetHandle::State>();
    queued->handles.push_back(handle.state_);
    if (priority == Priority::Now) {
        // Puts the entry first and keeps the order of the rest: [A, B, C] with C wanted becomes
        // [C, A, B]. `queued` may then point at another entry, hence `front()` below. Decoding
        // starts here whatever the pixel budget says.
        std::rotate(ahead_.begin(), queued, queued + 1);
        if (!ahead_.front().decoding && !startDecoding(ahead_.front())) {
            for (const auto& state : ahead_.front().handles) state->ready = true;
            ahead_.pop_front();
        }
    }
    return handle;
}

// Keeps one job for each kind and name. A request that brings a job with another stamp replaces
// the old one; a request by name alone joins what is there, whatever its stamp.
AssetHandle Assets::prefetchJob(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name,
                                std::optional<AssetJob> given) {
    AssetHandle handle;
    // Asked for again from something else, as a save changed since: what was made of the old is stale.
    if (const auto found = jobs_.find({kind, name});
        found != jobs_.end() && given && given->stamp != found->second.stamp)
        jobs_.erase(found);
    if (const auto found = jobs_.find({kind, name}); found != jobs_.end()) {
        join(found->second.groups, group);
        handle.state_ = found->second.handle;
        return handle;
    }
    std::optional<AssetJob> job = std::move(given);
    // A job given by the caller goes before the starter. With no job from either, the handle keeps
    // no state, which `isReady` counts as ready.
    if (const auto starter = starters().find(kind); !job && starter != starters().end()) job = starter->second(name);
    if (!job) return handle;
    // Asked for in the same group, so that `isReady(group)` covers them too; the handle returned
    // here follows the job's own work alone.
    for (const auto& [needed, neededName] : job->needs) prefetch(group, needed, neededName);
    auto state = std::make_shared<AssetHandle::State>();
    BackgroundWork<std::shared_ptr<void>> work([work = std::move(job->work), state] {
        auto made = work();
        state->ready = true;
        return made;
    });
    Job& added =
        jobs_.insert_or_assign({kind, name}, Job{std::move(job->stamp), {}, state, std::move(work)}).first->second;
    join(added.groups, group);
    handle.state_ = state;
    return handle;
}

// A picture leaves `ahead_` once it is done, so being listed there means unfinished. A finished
// job stays in `jobs_` until it is taken, so there the flag decides.
bool Assets::isReady(const std::shared_ptr<AssetGroup>& group) const {
    return std::ranges::none_of(ahead_, [&](const Ahead& ahead) { return holds(ahead.groups, group); }) &&
           std::ranges::none_of(jobs_, [&](const auto& entry) {
               return !entry.second.handle->ready && holds(entry.second.groups, group);
           });
}

bool Assets::isIdle() const {
    return ahead_.empty() &&
           std::ranges::all_of(jobs_, [](const auto& entry) { return entry.second.handle->ready.load(); });
}

// `decoding` is set as soon as a worker is given the picture, so this can be true while it is
// still being decoded.
bool Assets::waits(const Ahead& ahead) const {
    return starting_ && ahead.decoding && ahead.grouped && ahead.priority == Priority::Later;
}

// Walks the queue by index, because loading a picture removes its entry on the way. After a
// removal the same index holds the following entry; only an entry that stays moves it on. The
// portions sent by `uploadSome` share the one allowance in `bytes`.
void Assets::upload() {
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = kUploadBytesPerFrame;
    // What waits would have been uploaded by now, and costs no more memory in the queue.
    float pixelsWaiting = 0;
    if (starting_)
        for (const Ahead& ahead : ahead_) pixelsWaiting += waits(ahead) ? ahead.pixels : 0;
    for (std::size_t next = 0; next < ahead_.size();) {
        Ahead& ahead = ahead_[next];
        if (ahead.decoding) {
            // Loading it takes it out of the queue.
            if (!ahead.decoding->isDone() || waits(ahead) || !uploadSome(ahead, bytes)) {
                ++next;
                continue;
            }
            // Copied, since the load below can remove the entry that `ahead` refers to.
            const std::string name = ahead.name;
            const bool isSheet = ahead.isSheet;
            // Made ready, not used: no screen loads it yet.
            uploading_ = true;
            if (isSheet)
                textures().loadSheet(name);
            else
                textures().tryLoad(name);
            uploading_ = false;
            // Loaded already under its name, as a picture made by hand can be: it has nothing more to bring.
            if (next < ahead_.size() && ahead_[next].name == name && ahead_[next].isSheet == isSheet) {
                pixelsAhead_ -= ahead_[next].pixels;
                for (const auto& state : ahead_[next].handles) state->ready = true;
                ahead_.erase(ahead_.begin() + static_cast<std::ptrdiff_t>(next));
            }
        } else {
            // A request without a group leaves `groups` empty, and `all_of` is true of an empty
            // list; `grouped` keeps it from passing for abandoned.
            const bool abandoned =
                ahead.grouped && std::ranges::all_of(ahead.groups, [](const auto& group) { return group.expired(); });
            const float pixelsDecoding = pixelsAhead_ - pixelsWaiting;
            // The new picture is not counted yet, so the budget can be exceeded by one. At scale
            // 1, with a 4096 by 4096 picture decoding (16.8 million pixels), a second such picture
            // starts and makes 33.6 million, and a third waits. With nothing counted, even a
            // picture above the whole budget starts; otherwise it would block the queue for good.
            if (!abandoned && pixelsDecoding > 0 && pixelsDecoding >= scaledBudget(kAheadPixelBudget)) break;
            if (!abandoned && startDecoding(ahead)) {
                ++next;
            } else {
                for (const auto& state : ahead.handles) state->ready = true;
                ahead_.erase(ahead_.begin() + static_cast<std::ptrdiff_t>(next));
            }
        }
        if (std::chrono::steady_clock::now() - start > kUploadTime) break;
    }
}

// Reads a sheet's index and the picture's size on the calling thread, and leaves the decoding to a
// worker. It fails only before `pixelsAhead_` is raised, so callers drop a failed entry without
// subtracting.
bool Assets::startDecoding(Ahead& ahead) {
    const auto path = files().findResource(ahead.name);
    if (path.empty()) return false;
    std::filesystem::path image = path;
    if (ahead.isSheet) {
        const auto root = parseJson(files().read(path).value_or(""));
        auto frames = root ? TextureCache::framesIn(*root) : std::nullopt;
        if (!frames) return false;
        ahead.index = Index{path.parent_path() / (*root)["image"].asString(), std::move(*frames)};
        image = ahead.index->image;
    }
    const auto size = Texture::sizeInHeader(image);
    if (!size) return false;
    ahead.size = *size;
    ahead.pixels = size->width * size->height;
    pixelsAhead_ += ahead.pixels;
    ahead.file = image;
    // The path is captured by value, as the entry may be moved or erased while the worker runs.
    ahead.decoding.emplace([image] { return DecodedPicture::decode(image); });
    return true;
}

bool Assets::uploadSome(Ahead& ahead, std::size_t& bytes) {
    // The outer optional tells that the decoded picture was taken, which happens once; a null
    // inside it means that decoding failed. With no bytes left the texture is not made yet, and
    // the entry waits for a later frame.
    if (!ahead.uploading) {
        if (bytes == 0) return false;
        auto picture = ahead.decoding->take();
        ahead.uploading =
            picture ? Texture::fromDecoded(std::move(*picture), pixelsPerPoint(), ahead.file, false) : nullptr;
    }
    Texture* texture = *ahead.uploading;
    if (texture && graphics()) bytes -= texture->putUp(*graphics(), bytes);
    // A damaged picture counts as finished, so `upload` goes on to remove it.
    return !texture || !graphics() || texture->isUp();
}

// Groups that have gone are passed over. Handles become ready even for a null texture: ready means
// finished, not successful.
void Assets::hold(Ahead& ahead, Texture* texture) {
    for (const auto& group : ahead.groups)
        if (const auto alive = group.lock()) alive->held.emplace_back(texture);
    for (const auto& state : ahead.handles) state->ready = true;
}

Ref<Texture> Assets::takePicture(const std::string& name, bool isSheet, bool waitForPixels,
                                 std::map<std::string, Rect>* frames) {
    const auto found = std::ranges::find_if(
        ahead_, [&](const Ahead& ahead) { return ahead.name == name && ahead.isSheet == isSheet; });
    if (found == ahead_.end()) return nullptr;
    // Wanted before its turn came: it is decoded now, here.
    if (!found->decoding && !startDecoding(*found)) {
        for (const auto& state : found->handles) state->ready = true;
        ahead_.erase(found);
        return nullptr;
    }
    // Once the decoding is over there is nothing to wait for, so the pixels go up now.
    if (!waitForPixels && found->decoding->isDone()) waitForPixels = true;
    Ahead ahead = std::move(*found);
    ahead_.erase(found);
    pixelsAhead_ -= ahead.pixels;
    // Made in an earlier frame, the texture may have no owner but the request.
    Ref<Texture> texture;
    if (waitForPixels) {
        std::size_t everything = SIZE_MAX;
        uploadSome(ahead, everything);
        texture = *ahead.uploading;
    } else {
        texture = Texture::fromDecoding(std::move(*ahead.decoding), ahead.size, pixelsPerPoint(), ahead.file);
    }
    // Only a sheet has an `index`, so `frames` must be null for a plain picture.
    if (texture && frames) *frames = std::move(ahead.index->frames);
    hold(ahead, texture);
    return texture;
}

// Looks by name, or by stamp when `name` is null. A job found by name leaves `jobs_` even if its
// stamp differs: made from "a" and asked for with "b", it gives null and is gone.
std::shared_ptr<void> Assets::takeJob(AssetKind kind, const std::string* name, const std::string& stamp) {
    auto found = name ? jobs_.find({kind, *name}) : std::ranges::find_if(jobs_, [&](const auto& entry) {
        return entry.first.first == kind && entry.second.stamp == stamp;
    });
    if (found == jobs_.end()) return nullptr;
    Job job = std::move(found->second);
    jobs_.erase(found);
    job.handle->ready = true;
    return job.stamp == stamp ? job.work.take() : nullptr;
}

void Assets::forget(AssetKind kind) {
    std::erase_if(jobs_, [&](const auto& entry) {
        if (entry.first.first == kind) entry.second.handle->ready = true;
        return entry.first.first == kind;
    });
}

// The reference must not be kept past `setManifests`, which replaces the map.
const Manifest& Assets::manifest(const std::string& screen) {
    static const Manifest kNone;
    if (!manifests_) loadManifests();
    const auto found = manifests_->find(screen);
    return found == manifests_->end() ? kNone : found->second;
}

void Assets::declare(const std::string& screen, Declaration declaration) {
    declarations().emplace(screen, std::move(declaration));
}

void Assets::declareForEveryScreen(ScreenDeclaration declaration) {
    everyScreensDeclarations().push_back(std::move(declaration));
}

std::vector<std::pair<AssetKind, std::string>> Assets::declared(const std::string& screen) {
    std::vector<std::pair<AssetKind, std::string>> all;
    const auto [first, end] = declarations().equal_range(screen);
    for (auto each = first; each != end; ++each) std::ranges::copy(each->second(), std::back_inserter(all));
    for (const ScreenDeclaration& each : everyScreensDeclarations())
        std::ranges::copy(each(screen), std::back_inserter(all));
    return all;
}

std::vector<Declaration> Assets::withdraw(const std::string& screen) {
    std::vector<Declaration> taken;
    const auto [first, end] = declarations().equal_range(screen);
    for (auto each = first; each != end; ++each) taken.push_back(std::move(each->second));
    declarations().erase(screen);
    return taken;
}

void Assets::prefetchScreen(const std::shared_ptr<AssetGroup>& group, const std::string& screen) {
    for (const auto& [kind, name] : manifest(screen).assets) prefetch(group, kind, name);
    for (const auto& [kind, name] : declared(screen)) prefetch(group, kind, name);
}

// Goes one step only: if A opens B and B opens C, asking for A prefetches what B needs, not what C
// needs.
void Assets::prefetchNext(const std::shared_ptr<AssetGroup>& group, const std::string& screen) {
    for (const std::string& next : manifest(screen).next) prefetchScreen(group, next);
}

void Assets::setManifests(std::map<std::string, Manifest> manifests) {
    manifests_ = std::move(manifests);
}

void Assets::loadManifests() {
    const auto text = files().readResource(kManifestsFile);
    manifests_ = text ? manifestsFrom(*text) : std::nullopt;
    // The empty map counts as loaded, so the file is not read again and the error is not logged at
    // each lookup.
    if (!manifests_) {
        log("ERROR: the manifests of the screens are missing or damaged");
        manifests_.emplace();
    }
}

void Assets::noteUse(AssetKind kind, const std::string& name) {
    if (recording_ && !uploading_) uses_.emplace_back(kind, name);
}

void Assets::noteMainThreadWork(AssetKind kind, const std::string& name) {
    // `mainThread_` is the thread that made the object, so the first call of `assets()` has to
    // come from the main thread.
    if (watching_ && !starting_ && std::this_thread::get_id() == mainThread_)
        reportProblem("main-thread decode", format("%s %s", kindName(kind), name.c_str()));
}

Assets& assets() {
    static Assets* instance = nullptr;
    return instance ? *instance : *endOnReset(instance = new Assets);
}

// All or nothing: one malformed entry or unknown kind refuses the whole text.
std::optional<std::map<std::string, Manifest>> manifestsFrom(const std::string& text) {
    const auto root = parseJson(text);
    if (!root || !root->isObject()) return std::nullopt;
    std::map<std::string, Manifest> manifests;
    for (auto screen = root->begin(); screen != root->end(); ++screen) {
        // A missing member reads as null, which is no array, so both lists must be present even
        // when empty.
        if (!screen->isObject() || !(*screen)["assets"].isArray() || !(*screen)["next"].isArray()) return std::nullopt;
        Manifest& manifest = manifests[screen.name()];
        for (const Json::Value& entry : (*screen)["assets"]) {
            const std::string line = entry.isString() ? entry.asString() : "";
            // Only the first colon divides: "skeleton:a.json|b.atlas" gives the kind "skeleton"
            // and the name "a.json|b.atlas". An entry that is not a string became empty text above
            // and fails here.
            const auto colon = line.find(':');
            if (colon == std::string::npos) return std::nullopt;
            // `Table` only fills in for an unknown kind, which the next line refuses.
            const AssetKind kind = kindNamed(line.substr(0, colon)).value_or(AssetKind::Table);
            if (!kindNamed(line.substr(0, colon))) return std::nullopt;
            manifest.assets.emplace_back(kind, line.substr(colon + 1));
        }
        for (const Json::Value& next : (*screen)["next"]) {
            if (!next.isString()) return std::nullopt;
            manifest.next.push_back(next.asString());
        }
    }
    return manifests;
}

std::string manifestsText(const std::map<std::string, Manifest>& manifests) {
    // An object from the start, so that an empty map gives `{}`; `manifestsFrom` would refuse a
    // null root.
    Json::Value root(Json::objectValue);
    for (const auto& [screen, manifest] : manifests) {
        Json::Value& entry = root[screen];
        // Both arrays are set even when nothing follows, because `manifestsFrom` refuses a screen
        // that lacks one.
        entry["assets"] = Json::Value(Json::arrayValue);
        entry["next"] = Json::Value(Json::arrayValue);
        for (const auto& [kind, name] : manifest.assets)
            entry["assets"].append(format("%s:%s", kindName(kind), name.c_str()));
        for (const std::string& next : manifest.next) entry["next"].append(next);
    }
    return toJson(root, true) + "\n";
}

} // namespace engine
