#include "engine/render/Texture.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 16384;

std::optional<Size> sizeInPngHeader(const std::filesystem::path& file) {
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    char header[24];
    if (!std::ifstream(file, std::ios::binary).read(header, sizeof header)) return std::nullopt;
    if (std::string_view(header, kSignature.size()) != kSignature) return std::nullopt;
    const auto numberAt = [&](int offset) {
        std::uint32_t number = 0;
        for (int index = 0; index < 4; ++index)
            number = number << 8 | static_cast<std::uint8_t>(header[offset + index]);
        return number;
    };
    const std::uint32_t width = numberAt(16);
    const std::uint32_t height = numberAt(20);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return Size{width, height};
}

std::optional<Image> decodeFile(const std::filesystem::path& file) {
    auto image = Image::decode(files().read(file).value_or(""));
    if (!image) log("ERROR: the picture %s is damaged", file.c_str());
    return image;
}

/// The box around the pixels that are not fully transparent, with a margin for the filter's reach.
Rect inkOf(const Image& image) {
    constexpr int kMargin = 4;
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        int first = 0;
        while (first < image.width && image.at(first, y).a == 0) ++first;
        if (first == image.width) continue;
        int end = image.width;
        while (image.at(end - 1, y).a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    return {left - kMargin, top - kMargin, right - left + 2 * kMargin, bottom - top + 2 * kMargin};
}

} // namespace

Texture* Texture::fromFile(const std::filesystem::path& file, float pixelsPerPoint) {
    if (const auto size = graphics() ? std::nullopt : sizeInPngHeader(file)) {
        files().countRead();
        auto* texture = make<Texture>();
        texture->file_ = file;
        texture->pixelSize_ = *size;
        texture->pixelsPerPoint_ = pixelsPerPoint;
        return texture;
    }
    auto image = decodeFile(file);
    return image ? fromImage(std::move(*image), pixelsPerPoint) : nullptr;
}

Texture* Texture::fromImage(Image image, float pixelsPerPoint) {
    auto* texture = make<Texture>();
    texture->pixelSize_ = {image.width, image.height};
    texture->pixelsPerPoint_ = pixelsPerPoint;
    texture->pending_ = std::move(image);
    if (graphics()) texture->uploaded(*graphics());
    return texture;
}

GpuTexture* Texture::uploaded(Graphics& graphics, int level) {
    if (!file_.empty()) pending_ = decodeFile(std::exchange(file_, {})).value_or(Image());
    if (!pending_.pixels.empty()) {
        const Image image = std::exchange(pending_, {});
        ink_ = inkOf(image);
        opaque_ = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
        levels_[0] = graphics.upload(image);
    }
    for (int next = 1; next <= level; ++next) {
        if (!levels_[next] && levels_[next - 1]) levels_[next] = graphics.halve(*levels_[next - 1]);
        if (!levels_[next]) return levels_[next - 1].get();
    }
    return levels_[level].get();
}

} // namespace engine
