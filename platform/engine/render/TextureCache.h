#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// The named frames of one picture. Its file is JSON: {"image": "x.png", "frames": {"name.png": [x, y, w, h]}}.
class SpriteSheet : public Object {
public:
    /// An empty frame for an unknown name.
    Frame frame(const std::string& name) const;

    std::map<std::string, Frame> frames;
};

/// Pictures and sheets by resource name or absolute path. What nobody holds is dropped when memory grows.
class TextureCache {
public:
    /// Null for a missing picture, which counts as a problem.
    Texture* load(const std::string& name);
    /// Null, quietly, for a missing picture: for variants that are found by trying.
    Texture* tryLoad(const std::string& name);
    /// Null, quietly, when the sheet is missing; with a log line when it is damaged.
    SpriteSheet* loadSheet(const std::string& name);
    /// Drops pictures that only the cache holds, least recently loaded first, while it is over its budget.
    void trim();

private:
    struct Entry {
        Ref<Texture> texture;
        long lastUse = 0;
    };

    std::unordered_map<std::string, Entry> textures_;
    std::unordered_map<std::string, Ref<SpriteSheet>> sheets_;
    long uses_ = 0;
    bool grown_ = false;
};

TextureCache& textures();

} // namespace engine
