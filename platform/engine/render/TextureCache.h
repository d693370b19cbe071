#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/BackgroundWork.h"
#include "engine/render/Texture.h"

namespace engine {

/// The named frames of one picture. Its file is JSON: {"image": "x.png", "frames": {"name.png": [x, y, w, h]}}.
class SpriteSheet : public Object {
public:
    /// An empty frame for an unknown name.
    Frame frame(const std::string& name) const;

    std::map<std::string, Frame> frames;
    /// What all the frames lie on.
    Ref<Texture> picture;
};

/// Holds the pictures read ahead for its owner, so that the cache keeps them while it lives.
struct PictureKeeper {
    std::vector<Ref<Texture>> pictures;
    /// For pictures that may show on the start's first screen: they never wait for the start to end.
    bool mayShowFirst = false;
};

/// Pictures and sheets by resource name or absolute path. What nobody holds is dropped when memory grows.
class TextureCache {
public:
    /// Of the pictures read ahead, what one frame puts on the display. A picture that is loaded before it is all up
    /// goes up whole at once.
    static constexpr std::size_t kUploadBytesPerFrame = 2 << 20;

    /// Null for a missing picture, which counts as a problem.
    Texture* load(const std::string& name);
    /// Null, quietly, for a missing picture: for variants that are found by trying.
    Texture* tryLoad(const std::string& name);
    /// As `load`, but a picture read ahead that is still being decoded is not waited for: its texture takes the
    /// decoding along, and the pixels go up when it is first drawn, which waits for them only if it must. So the step
    /// that loads it leaves the decoding the time until the frame is drawn, as the splash's does at launch.
    Texture* loadWhileDecoding(const std::string& name);
    /// Null, quietly, when the sheet is missing; with a log line when it is damaged.
    SpriteSheet* loadSheet(const std::string& name);

    /// Has a picture, or a sheet's picture, decoded on a worker thread and made ready over the coming frames, so that
    /// loading it later costs nothing. Quietly nothing for a missing one, and with no display, where pictures are not
    /// decoded until drawn. A picture is held by `keeper` once ready; one whose keepers have all gone is not read.
    void readAhead(const std::string& name, const std::shared_ptr<PictureKeeper>& keeper = nullptr);
    void readSheetAhead(const std::string& name, const std::shared_ptr<PictureKeeper>& keeper = nullptr);
    /// Like `readAhead`, but for the picture that the next frame shows: it goes before everything asked for earlier,
    /// and a worker starts on it at once rather than when a frame's step comes to it.
    void readFirst(const std::string& name);
    /// While set, a picture read ahead for keepers, for screens that may open later, is decoded but not made ready
    /// until it is loaded or this is cleared, unless a keeper says that it may show first: the start's first screen
    /// comes sooner, and what it does not show is made ready over the frames after it.
    void setKeptWaiting(bool waiting) { keptWaiting_ = waiting; }
    /// Whether anything asked for ahead is still being decoded or waits to be made ready.
    bool isReadingAhead() const { return !ahead_.empty(); }
    /// Takes a small step with what was asked for ahead: starts decoding it, and puts what has been decoded on the
    /// display, at most `kUploadBytesPerFrame` of it, so that a large sheet goes up in bands over a few frames.
    void settle();
    /// Drops pictures that only the cache holds, least recently loaded first, while it is over its budget.
    void trim();

    /// The frames that the text of a sheet's index lists, by name. Null for a damaged index. Touches nothing else, so
    /// a worker thread may call it.
    static std::optional<std::map<std::string, Rect>> framesListed(const std::string& indexText);

private:
    struct Entry {
        Ref<Texture> texture;
        long lastUse = 0;
    };
    struct Index {
        std::filesystem::path image;
        std::map<std::string, Rect> frames;
    };
    /// A picture or a sheet on its way.
    struct Ahead {
        std::string name;
        bool isSheet = false;
        std::optional<Index> index;
        /// The picture's file.
        std::filesystem::path file;
        Size size;
        float pixels = 0;
        std::vector<std::weak_ptr<PictureKeeper>> keepers;
        /// Whether a keeper, alive or not, may show it on the start's first screen.
        bool keptForTheFirstScreen = false;
        std::optional<BackgroundWork<std::optional<DecodedPicture>>> decoding;
        /// What was decoded, once it has begun to go up; null for a damaged file.
        std::optional<Ref<Texture>> putUp;
    };

    Texture* newTexture(const std::filesystem::path& file);
    SpriteSheet* newSheet(const std::filesystem::path& file);
    static SpriteSheet* sheetOf(Texture* texture, const Index& index);
    /// Null for a damaged index.
    static std::optional<Index> readIndex(const std::filesystem::path& file);
    static void keepFor(Ahead& ahead, const std::shared_ptr<PictureKeeper>& keeper);
    /// Starts `ahead` decoding; false when it cannot or need not be.
    bool startDecoding(Ahead& ahead);
    /// Sends what `ahead` decoded towards the display, out of `bytes`; true when all of it is there.
    bool putUpSome(Ahead& ahead, std::size_t& bytes);
    /// Takes the picture that `ahead` decoded, all on the display, or waits for it.
    Texture* finish(Ahead& ahead);
    std::optional<Ahead> takeAhead(const std::string& name, bool isSheet);

    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, Ref<SpriteSheet>> sheets_;
    /// In the order asked for.
    std::deque<Ahead> ahead_;
    float pixelsAhead_ = 0;
    long uses_ = 0;
    bool grown_ = false;
    bool keptWaiting_ = false;
};

TextureCache& textures();

} // namespace engine
