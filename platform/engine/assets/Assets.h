#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class Texture;
struct DecodedPicture;

/// The kinds of file that the game prefetches: read, parsed or decoded on a worker ahead of their use.
enum class AssetKind {
    Picture,
    /// A sprite sheet's index with its picture.
    Sheet,
    /// A skeleton's data and its sheet, named "data.json|sheet.atlas".
    Skeleton,
    /// A ball flight or another frame sequence.
    Sequence,
    /// The pictures that an item sheet holds, cut out, named "sheet|picture|picture...".
    ItemSheet,
    /// A data table or save, by the name it is read under.
    Table,
};

/// "picture", "sheet" and so on, as a manifest names the kinds.
const char* kindName(AssetKind kind);
std::optional<AssetKind> kindNamed(std::string_view name);

/// How soon what is asked for is wanted.
enum class Priority {
    /// The next frame shows it: a worker starts on it at once, before everything asked for earlier.
    Now,
    /// Uploaded as soon as it is decoded.
    First,
    /// While the game starts, decoded but uploaded only once the first screen is up, unless it is loaded sooner: the
    /// first screen comes sooner, and what it does not show goes up over the frames after it.
    Later,
};

/// Requests gathered for one screen, or for the match's loader, which waits on them. What they bring is held while
/// the group lives; a request whose groups have all gone before its turn is not read.
class AssetGroup {
public:
    explicit AssetGroup(Priority priority = Priority::First) : priority(priority) {}

    const Priority priority;
    /// What the requests brought, once it was loaded.
    std::vector<Ref<Object>> held;
};

/// The work that a worker does to prefetch a file of a kind other than pictures.
struct AssetJob {
    /// What the work is made from, such as the text read: what is taken later must have been made from the same.
    std::string stamp;
    std::function<std::shared_ptr<void>()> work;
    /// Pictures or sheets that the result needs as well, asked for in the same groups.
    std::vector<std::pair<AssetKind, std::string>> needs;
};

/// Starts the prefetch of a name of one kind, on the main thread: finds its files and gives a worker's work. Nothing
/// for a file that is missing or needs no reading.
using AssetStarter = std::function<std::optional<AssetJob>(const std::string& name)>;

/// The answer to one request.
class AssetHandle {
public:
    AssetHandle() = default;
    /// Whether it is all prefetched, or needs no more work (a missing file, or one already loaded).
    bool isReady() const;

private:
    friend class Assets;
    struct State {
        std::atomic<bool> ready = false;
    };
    std::shared_ptr<State> state_;
};

/// What a screen needs, recorded by the gallery's tour: the names that it loads while it shows, and the screens seen
/// to open from it.
struct Manifest {
    std::vector<std::pair<AssetKind, std::string>> assets;
    std::vector<std::string> next;
};

/// What a screen loads that follows the game's data, such as a man's face or the bundles on sale, which no manifest
/// recorded from one game can hold. A screen declares it beside its drawing code, computed from the game's data by the
/// function that its drawing uses.
using Declaration = std::function<std::vector<std::pair<AssetKind, std::string>>()>;
/// The same for what every screen may load, such as the speaker of its help, by the screen's name.
using ScreenDeclaration = std::function<std::vector<std::pair<AssetKind, std::string>>(const std::string& screen)>;

/// The game's one asset layer. Every kind of file that is read ahead is asked for here, by name, in a group. Pictures
/// are decoded on workers and uploaded in bands of whole rows within a budget a frame; the other kinds are read on
/// workers, and their readers take the result by name, when it was made from what they would read themselves.
class Assets {
public:
    /// Of the pictures prefetched, what one frame uploads. A picture that is loaded before it is all up goes up whole
    /// at once.
    static constexpr std::size_t kUploadBytesPerFrame = 2 << 20;

    /// Says how the names of a kind other than pictures and sheets are prefetched.
    static void defineKind(AssetKind kind, AssetStarter starter);

    /// Asks for `name` in `group` (none: with the priority `First`, held by nothing). Quietly nothing for a missing
    /// file; pictures and the files that need them are not prefetched with no display, where pictures are not
    /// decoded until drawn.
    AssetHandle prefetch(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name);
    /// The same with the work given here, for a reader that makes something of its own of the file.
    AssetHandle prefetch(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name,
                         AssetJob job);
    /// Whether everything asked for in `group` is prefetched.
    bool isReady(const std::shared_ptr<AssetGroup>& group) const;
    /// Whether nothing asked for is still being prefetched or waits to be uploaded.
    bool isIdle() const;

    /// What the manifests hold for `screen`; empty for one that they lack.
    const Manifest& manifest(const std::string& screen);
    /// Adds a declaration of what `screen` loads beside its manifest, for as long as the program runs.
    static void declare(const std::string& screen, Declaration declaration);
    /// Adds a declaration that every screen's prefetch asks.
    static void declareForEveryScreen(ScreenDeclaration declaration);
    /// What the declarations of `screen` say it loads now.
    static std::vector<std::pair<AssetKind, std::string>> declared(const std::string& screen);
    /// Takes the declarations of `screen` alone away, and gives them, as for a test of a screen that declares nothing.
    static std::vector<Declaration> withdraw(const std::string& screen);
    /// Prefetches what `screen` needs: its manifest, and what its declarations say.
    void prefetchScreen(const std::shared_ptr<AssetGroup>& group, const std::string& screen);
    /// Prefetches what the screens that may open from `screen` need.
    void prefetchNext(const std::shared_ptr<AssetGroup>& group, const std::string& screen);
    /// Reads the manifests from a file, in place of those of the resources.
    void setManifests(std::map<std::string, Manifest> manifests);

    /// While set, the game is starting: requests of the priority `Later` wait to be uploaded, and nothing done on the
    /// main thread counts as a problem.
    void setStarting(bool starting) { starting_ = starting; }
    bool isStarting() const { return starting_; }
    /// Takes a small step with what was asked for: starts decoding pictures, and uploads what has been decoded, at
    /// most `kUploadBytesPerFrame` of it.
    void upload();

    /// The picture or sheet's picture that a worker decoded, all uploaded, or null when none was asked for. With
    /// `waitForPixels` false, a picture still decoding is not waited for: the texture takes the decoding along, and
    /// its pixels go up when it is first drawn. A sheet's frames come in `frames`.
    Ref<Texture> takePicture(const std::string& name, bool isSheet, bool waitForPixels = true,
                             std::map<std::string, Rect>* frames = nullptr);
    /// What a worker made of `name` from `stamp`; null when nothing was asked for or it was made from something else,
    /// which is then dropped. Waits for the worker if it must.
    template <class T>
    std::shared_ptr<T> take(AssetKind kind, const std::string& name, const std::string& stamp) {
        return std::static_pointer_cast<T>(takeJob(kind, &name, stamp));
    }
    /// The same for whichever `name` of the kind was made from `stamp`.
    template <class T>
    std::shared_ptr<T> takeMade(AssetKind kind, const std::string& stamp) {
        return std::static_pointer_cast<T>(takeJob(kind, nullptr, stamp));
    }
    /// Drops every request of `kind` that was not taken, as when the saves changed in the meantime.
    void forget(AssetKind kind);

    /// Notes that `name` was loaded: what the gallery's tour records in the manifests.
    void noteUse(AssetKind kind, const std::string& name);
    /// Notes that `name` was decoded or parsed on the main thread because nothing had prefetched it. While decodes are
    /// watched and the game is not starting, that is a problem.
    void noteMainThreadWork(AssetKind kind, const std::string& name);
    /// While set, what `noteUse` is told is kept for `takeUses`.
    void setRecording(bool recording) { recording_ = recording; }
    std::vector<std::pair<AssetKind, std::string>> takeUses() { return std::exchange(uses_, {}); }
    void setWatchingDecodes(bool watching) { watching_ = watching; }

private:
    struct Index {
        std::filesystem::path image;
        std::map<std::string, Rect> frames;
    };
    /// A picture or a sheet on its way.
    struct Ahead {
        std::string name;
        bool isSheet = false;
        std::optional<Index> index;
        std::filesystem::path file;
        Size size;
        float pixels = 0;
        std::vector<std::weak_ptr<AssetGroup>> groups;
        bool grouped = false;
        Priority priority = Priority::Later;
        std::vector<std::shared_ptr<AssetHandle::State>> handles;
        std::optional<BackgroundWork<std::optional<DecodedPicture>>> decoding;
        /// What was decoded, once it has begun to go up; null for a damaged file.
        std::optional<Ref<Texture>> uploading;
    };
    /// A file of another kind on its way.
    struct Job {
        std::string stamp;
        std::vector<std::weak_ptr<AssetGroup>> groups;
        std::shared_ptr<AssetHandle::State> handle = std::make_shared<AssetHandle::State>();
        BackgroundWork<std::shared_ptr<void>> work;
    };

    AssetHandle prefetchPicture(const std::shared_ptr<AssetGroup>& group, const std::string& name, bool isSheet);
    AssetHandle prefetchJob(const std::shared_ptr<AssetGroup>& group, AssetKind kind, const std::string& name,
                            std::optional<AssetJob> given);
    std::shared_ptr<void> takeJob(AssetKind kind, const std::string* name, const std::string& stamp);
    /// Whether `ahead` is decoded but must wait to be uploaded.
    bool waits(const Ahead& ahead) const;
    bool startDecoding(Ahead& ahead);
    /// Uploads some of what `ahead` decoded, out of `bytes`; true when all of it is up.
    bool uploadSome(Ahead& ahead, std::size_t& bytes);
    /// Hands the texture, made now, to the groups that asked for it.
    void hold(Ahead& ahead, Texture* texture);
    void loadManifests();

    std::deque<Ahead> ahead_;
    float pixelsAhead_ = 0;
    std::map<std::pair<AssetKind, std::string>, Job> jobs_;
    std::optional<std::map<std::string, Manifest>> manifests_;
    std::vector<std::pair<AssetKind, std::string>> uses_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    bool starting_ = false;
    bool recording_ = false;
    /// While set, what is loaded is only being made ready.
    bool uploading_ = false;
    bool watching_ = false;
};

Assets& assets();

/// The manifests as kept in the project: {"screen": {"assets": ["kind:name", ...], "next": ["screen", ...]}}. Null for
/// a damaged text.
std::optional<std::map<std::string, Manifest>> manifestsFrom(const std::string& text);
std::string manifestsText(const std::map<std::string, Manifest>& manifests);

} // namespace engine
