#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Graphics.h"

namespace engine {

/// A picture's pixels with what drawing needs to know of them. Decoding one touches nothing else, so any thread may.
struct DecodedPicture {
    /// Null, with a log line, for a damaged file.
    static std::optional<DecodedPicture> decode(const std::filesystem::path& file);
    explicit DecodedPicture(Image pixels);

    Image image;
    /// The pixels that are not fully transparent: nothing outside needs drawing.
    Rect ink;
    bool opaque = false;
};

/// A picture ready for drawing. With no display open only its size is read, and the pixels follow when first drawn.
class Texture : public Object {
public:
    /// Null, with a log line, for a damaged file. Most callers want `textures().load`.
    static Texture* fromFile(const std::filesystem::path& file, float pixelsPerPoint);
    static Texture* fromImage(Image image, float pixelsPerPoint);
    /// Halved copies are made from `source`, when given, off the main thread. Unless `putUpNow`, the pixels go on the
    /// display only as `putUp` sends them, or all at once when the picture is first drawn.
    static Texture* fromDecoded(DecodedPicture picture, float pixelsPerPoint, std::filesystem::path source = {},
                                bool putUpNow = true);
    /// Of `pixelSize`, whose pixels are taken from `decoding` when first drawn; none for a damaged file.
    static Texture* fromDecoding(BackgroundWork<std::optional<DecodedPicture>> decoding, Size pixelSize,
                                 float pixelsPerPoint, std::filesystem::path source);
    /// A PNG file's size, from its first bytes; null for anything else.
    static std::optional<Size> sizeInHeader(const std::filesystem::path& file);

    Size pixelSize() const { return pixelSize_; }
    /// In points.
    Size size() const { return pixelSize_ * (1 / pixelsPerPoint_); }
    float pixelsPerPoint() const { return pixelsPerPoint_; }

    /// Puts whole rows of the pixels that are not yet on the display there, at most `bytes` of them; gives the bytes
    /// sent.
    std::size_t putUp(Graphics& graphics, std::size_t bytes);
    /// Whether every pixel is on the display, or was never to go there.
    bool isUp() const { return pending_.pixels.empty() && !decoding_; }

private:
    friend class Renderer;
    static constexpr int kLevels = 3;

    /// The picture on the display, halved `level` times; null when it cannot be had. A halved copy that is still being
    /// made is stood in for by a finer one, unless `wait`.
    GpuTexture* uploaded(Graphics& graphics, int level = 0, bool wait = true);
    void makeLevels(Graphics& graphics, int level, bool wait);

    /// To be decoded when first drawn.
    std::filesystem::path file_;
    /// To be taken when first drawn.
    std::optional<BackgroundWork<std::optional<DecodedPicture>>> decoding_;
    /// What it was decoded from, if a file.
    std::filesystem::path source_;
    std::optional<BackgroundWork<std::vector<Image>>> halving_;
    Image pending_;
    /// Of `pending_`, those above this row are on the display already.
    int rowsUp_ = 0;
    Size pixelSize_;
    float pixelsPerPoint_ = 1;
    /// As in `DecodedPicture`.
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
