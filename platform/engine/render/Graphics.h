#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// Pixels in memory, top row first, with premultiplied alpha.
struct Image {
    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Color{0, 0, 0, 0}) {}

    static std::optional<Image> decode(const std::string& bytes);
    bool savePng(const std::filesystem::path& file) const;

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

/// A corner of a triangle: pixels from the target's top left, premultiplied colour, texture fractions.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// The display's drawing back end.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// A texture of `width` x `height` whose pixels go up later, in bands, through `uploadRows`.
    virtual std::unique_ptr<GpuTexture> create(int width, int height) = 0;
    /// Puts the rows of `image` from `first` up to `end` on `texture`, which `create` made at the image's size.
    virtual void uploadRows(GpuTexture& texture, const Image& image, int first, int end) = 0;
    /// The whole of `image` on a new texture.
    std::unique_ptr<GpuTexture> upload(const Image& image);
    /// A copy at half the width and height.
    virtual std::unique_ptr<GpuTexture> halve(GpuTexture& texture) = 0;
    /// A null texture draws plain colour.
    virtual void drawTriangles(GpuTexture* texture, bool blended, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    virtual void setClip(const std::optional<Rect>& pixels) = 0;
    /// Runs `draw` on a fresh target filled with `background`, and returns what it drew.
    virtual Image drawToImage(int width, int height, Color background, const std::function<void()>& draw) = 0;
};

/// The open display, or null.
Graphics* graphics();
void setGraphics(Graphics* graphics);
/// The open display; when there is none, opens one that shows nowhere. Null when even that fails.
Graphics* graphicsForCapture();

} // namespace engine
