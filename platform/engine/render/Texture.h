#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Graphics.h"

namespace engine {

/// A picture ready for drawing. With no display open only its size is read, and the pixels follow when first drawn.
class Texture : public Object {
public:
    /// Null, with a log line, for a damaged file. Most callers want `textures().load`.
    static Texture* fromFile(const std::filesystem::path& file, float pixelsPerPoint);
    static Texture* fromImage(Image image, float pixelsPerPoint);

    Size pixelSize() const { return pixelSize_; }
    /// In points.
    Size size() const { return pixelSize_ * (1 / pixelsPerPoint_); }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

private:
    friend class Renderer;
    static constexpr int kLevels = 3;

    /// The picture on the display, halved `level` times; null when it cannot be had.
    GpuTexture* uploaded(Graphics& graphics, int level = 0);

    std::filesystem::path file_;
    Image pending_;
    Size pixelSize_;
    float pixelsPerPoint_ = 1;
    /// The pixels that are not fully transparent: nothing outside needs drawing.
    Rect ink_;
    bool opaque_ = false;
    std::array<std::unique_ptr<GpuTexture>, kLevels> levels_;
};

/// A part of a texture: a whole picture, or one frame of a sheet.
struct Frame {
    Frame() = default;
    Frame(Texture* whole) : texture(whole), pixels({}, whole ? whole->pixelSize() : Size{}) {}
    Frame(Texture* sheet, Rect part) : texture(sheet), pixels(part) {}

    explicit operator bool() const { return texture != nullptr; }
    /// In points.
    Size size() const { return texture ? pixels.size * (1 / texture->pixelsPerPoint()) : Size{}; }

    Ref<Texture> texture;
    /// From the texture's top left.
    Rect pixels;
};

} // namespace engine
