#pragma once

#include <json/value.h>

#include <filesystem>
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

/// Pictures and sheets by resource name or absolute path. What nobody holds is dropped when memory grows.
class TextureCache {
public:
    /// Null for a missing picture, which counts as a problem.
    Texture* load(const std::string& name);
    /// Null, quietly, for a missing picture: for variants that are found by trying.
    Texture* tryLoad(const std::string& name);
    /// As `load`, but a prefetched picture that is still being decoded is not waited for: its texture takes the
    /// decoding along, and the pixels go up when it is first drawn, which waits for them only if it must. So the step
    /// that loads it leaves the decoding the time until the frame is drawn, as the splash's does at launch.
    Texture* loadPrefetching(const std::string& name);
    /// Null, quietly, when the sheet is missing; with a log line when it is damaged.
    SpriteSheet* loadSheet(const std::string& name);
    /// The picture, or the sheet's picture, if it is loaded already.
    Texture* loaded(const std::string& name, bool isSheet) const;
    /// Drops pictures that only the cache holds, least recently loaded first, while it is over its budget.
    void trim();

    /// The frames that the text of a sheet's index lists, by name. Null for a damaged index. Touches nothing else, so
    /// a worker thread may call it.
    static std::optional<std::map<std::string, Rect>> framesListed(const std::string& indexText);
    /// The same, of the parsed index.
    static std::optional<std::map<std::string, Rect>> framesIn(const Json::Value& index);

private:
    struct Entry {
        Ref<Texture> texture;
        long lastUse = 0;
    };
    struct Index {
        std::filesystem::path image;
        std::map<std::string, Rect> frames;
    };

    Texture* newTexture(const std::filesystem::path& file);
    SpriteSheet* newSheet(const std::filesystem::path& file);
    static SpriteSheet* sheetOf(Texture* texture, const std::map<std::string, Rect>& frames);
    /// Null for a damaged index.
    static std::optional<Index> readIndex(const std::filesystem::path& file);

    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, Ref<SpriteSheet>> sheets_;
    long uses_ = 0;
    bool grown_ = false;
};

TextureCache& textures();

} // namespace engine
