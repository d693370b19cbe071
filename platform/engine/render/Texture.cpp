/*
 * Turns picture files into pixels in memory and moves those to the display, whole or a few rows at
 * a time. A texture starts out with a file to decode, a decoding to take, or pixels already in
 * `pending_`; `uploaded` brings the first two to the third. `putUp` then sends `pending_` to level
 * 0 and lets the memory go. Since the pixels are gone by then, `makeLevels` decodes `source_` a
 * second time in the background for the smaller levels, or halves level 0 on the display.
 */
#include "engine/render/Texture.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/device/Files.h"

namespace engine {
namespace {

// In pixels. A header that claims a longer side gives no size, and `fromFile` then goes on to
// decode the whole file.
constexpr std::uint32_t kLongestSide = 16384;
/// In bytes.
constexpr std::size_t kLargeBuffer = 1 << 20;

std::optional<Size> sizeInPngHeader(const std::filesystem::path& file) {
    // The length is spelled out because the literal holds zero bytes, at the first of which the
    // view would otherwise end.
    constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    char header[24];
    // A stream costs more to open than the read, and what the start reads ahead has a header read for each picture.
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return std::nullopt;
    const ssize_t count = ::pread(in, header, sizeof header, 0);
    ::close(in);
    // A file of fewer than 24 bytes gives a smaller count and a failed read gives -1; the
    // comparison is signed so that both end here.
    if (count != static_cast<ssize_t>(sizeof header)) return std::nullopt;
    if (std::string_view(header, kSignature.size()) != kSignature) return std::nullopt;
    // PNG stores numbers with the highest byte first: 0, 0, 2, 128 give 2 * 256 + 128 = 640. The
    // cast keeps a byte above 127 from turning negative where `char` is signed.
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

/// The box around the pixels that are not fully transparent, with a margin for the filter's reach.
Rect inkOf(const Image& image) {
    constexpr int kMargin = 4;
    // The bounds start inside out, so that the first row with ink sets them all, and an image
    // without ink leaves `left` at or beyond `right`.
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        int first = 0;
        while (first < image.width && image.at(first, y).a == 0) ++first;
        if (first == image.width) continue;
        // The row is known to hold a visible pixel here, so the search from the right needs no
        // bound of its own.
        int end = image.width;
        while (image.at(end - 1, y).a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (left >= right) return {};
    // The margin may reach outside the image: ink in columns 0 to 9 gives a left of -4 and a width
    // of 18.
    return {left - kMargin, top - kMargin, right - left + 2 * kMargin, bottom - top + 2 * kMargin};
}

/// Each pixel the mean of the two by two that it stands for, the last row and column repeated for an odd size.
Image halved(const Image& image) {
    // Rounded up, so that an odd last column is kept: 5 wide becomes 3, and for `x` 2 both `left`
    // and `right` are column 4.
    Image half((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, image.width - 1);
            const Color corners[] = {image.at(left, top), image.at(right, top), image.at(left, bottom),
                                     image.at(right, bottom)};
            const auto mean = [&](std::uint8_t Color::*channel) {
                // Starting from 2 rounds to the nearest instead of down: 1, 1, 0, 0 give 4 / 4 =
                // 1.
                int sum = 2;
                for (const Color& corner : corners) sum += corner.*channel;
                return sum / 4;
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

} // namespace

std::optional<DecodedPicture> DecodedPicture::decode(const std::filesystem::path& file) {
    auto image = Image::decode(files().read(file).value_or(""));
    if (!image) {
        log("ERROR: the picture %s is damaged", file.c_str());
        return std::nullopt;
    }
    return DecodedPicture(std::move(*image));
}

// `ink` and `opaque` are worked out from the member `image`, not from the parameter, which has
// been moved from. This relies on `image` being declared first in the struct.
DecodedPicture::DecodedPicture(Image pixels)
    : image(std::move(pixels)),
      ink(inkOf(image)),
      opaque(std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; })) {}

std::optional<Size> Texture::sizeInHeader(const std::filesystem::path& file) {
    return sizeInPngHeader(file);
}

Texture* Texture::fromFile(const std::filesystem::path& file, float pixelsPerPoint) {
    // Just with no display open is the header enough. Damage further on in the file then shows
    // only when `uploaded` decodes it. Without a usable header, the file is decoded at once.
    if (const auto size = graphics() ? std::nullopt : sizeInPngHeader(file)) {
        // The header was read past `files()`, so the read is reported here.
        files().countRead();
        auto* texture = make<Texture>();
        texture->file_ = file;
        texture->source_ = file;
        texture->pixelSize_ = *size;
        texture->pixelsPerPoint_ = pixelsPerPoint;
        return texture;
    }
    auto picture = DecodedPicture::decode(file);
    return picture ? fromDecoded(std::move(*picture), pixelsPerPoint, file) : nullptr;
}

// There is no source file, so smaller levels are halved on the display.
Texture* Texture::fromImage(Image image, float pixelsPerPoint) {
    return fromDecoded(DecodedPicture(std::move(image)), pixelsPerPoint);
}

Texture* Texture::fromDecoded(DecodedPicture picture, float pixelsPerPoint, std::filesystem::path source,
                              bool putUpNow) {
    auto* texture = make<Texture>();
    texture->source_ = std::move(source);
    // Must come before `picture.image` is moved into `pending_`.
    texture->pixelSize_ = {picture.image.width, picture.image.height};
    texture->pixelsPerPoint_ = pixelsPerPoint;
    texture->ink_ = picture.ink;
    texture->opaque_ = picture.opaque;
    texture->pending_ = std::move(picture.image);
    if (putUpNow && graphics()) texture->uploaded(*graphics());
    return texture;
}

// `ink_` and `opaque_` keep their defaults until `uploaded` takes the decoding. `pixelSize_` stays
// as given here.
Texture* Texture::fromDecoding(BackgroundWork<std::optional<DecodedPicture>> decoding, Size pixelSize,
                               float pixelsPerPoint, std::filesystem::path source) {
    auto* texture = make<Texture>();
    texture->decoding_.emplace(std::move(decoding));
    texture->source_ = std::move(source);
    texture->pixelSize_ = pixelSize;
    texture->pixelsPerPoint_ = pixelsPerPoint;
    return texture;
}

std::size_t Texture::putUp(Graphics& graphics, std::size_t bytes) {
    if (pending_.pixels.empty()) return 0;
    const std::size_t rowBytes = static_cast<std::size_t>(pending_.width) * sizeof(Color);
    // With rows of 400 bytes, a budget of 1000 sends 2 rows and returns 800; a budget below one
    // row sends nothing. The minimum is taken before the cast, so that a huge budget cannot
    // overflow the `int`.
    const int rows = static_cast<int>(std::min(static_cast<std::size_t>(pending_.height - rowsUp_), bytes / rowBytes));
    if (rows == 0) return 0;
    if (!levels_[0]) levels_[0] = graphics.create(pending_.width, pending_.height);
    if (levels_[0]) graphics.uploadRows(*levels_[0], pending_, rowsUp_, rowsUp_ + rows);
    rowsUp_ += rows;
    // When the display gives no texture, the pixels are dropped as well, and `isUp` turns true
    // without a picture.
    if (!levels_[0] || rowsUp_ == pending_.height) {
        Image picture = std::exchange(pending_, {});
        rowsUp_ = 0;
        // A large buffer has pages of its own, which take a while to hand back to the system.
        if (picture.pixels.size() * sizeof(Color) >= kLargeBuffer)
            runInBackground([pixels = std::move(picture.pixels)]() mutable { std::vector<Color>().swap(pixels); });
    }
    return rows * rowBytes;
}

GpuTexture* Texture::uploaded(Graphics& graphics, int level, bool wait) {
    std::optional<DecodedPicture> picture;
    // Emptying `file_` makes this a single attempt: a damaged file is not decoded again at each
    // drawing.
    if (!file_.empty()) picture = DecodedPicture::decode(std::exchange(file_, {}));
    if (decoding_) picture = std::exchange(decoding_, std::nullopt)->take();
    if (picture) {
        ink_ = picture->ink;
        opaque_ = picture->opaque;
        pending_ = std::move(picture->image);
    }
    // The budget covers the whole picture, so whatever rows `putUp` has not sent yet go now.
    putUp(graphics, pending_.pixels.size() * sizeof(Color));
    if (level > 0 && levels_[0] && !levels_[level]) makeLevels(graphics, level, wait);
    while (level > 0 && !levels_[level]) --level;
    // The loop above has stepped down to a level that exists: asked for 2 with only 0 there, it
    // gives 0. This is null if level 0 is missing too.
    return levels_[level].get();
}

void Texture::makeLevels(Graphics& graphics, int level, bool wait) {
    if (!source_.empty()) {
        // Halving on the display costs a frame for a large picture; in memory it is quick, and off the main thread.
        if (!halving_) {
            // The job gets its own copy of the path and makes both smaller levels, whichever was
            // asked for. It does not touch the texture, which belongs to the main thread.
            halving_.emplace([file = source_] {
                std::vector<Image> halves;
                // `finer` may point into `halves`, which moves as it grows; it is set anew after
                // each `push_back`.
                if (auto picture = DecodedPicture::decode(file))
                    for (const Image* finer = &picture->image; halves.size() + 1 < kLevels; finer = &halves.back())
                        halves.push_back(halved(*finer));
                return halves;
            });
        }
        // The job stays in `halving_` for a later call to collect, and `uploaded` makes do with a
        // finer level.
        if (!wait && !halving_->isDone()) return;
        const std::vector<Image> halves = halving_->take();
        halving_.reset();
        for (std::size_t index = 0; index < halves.size(); ++index) levels_[index + 1] = graphics.upload(halves[index]);
        // A file that cannot be read again is halved on the display.
        if (halves.empty()) source_.clear();
    }
    // Goes upwards because each level is made from the one before. Levels that the job has filled
    // are passed over.
    for (int next = 1; next <= level; ++next)
        if (!levels_[next] && levels_[next - 1]) levels_[next] = graphics.halve(*levels_[next - 1]);
}

} // namespace engine
