#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <mutex>

#include "engine/base/OpenedLibrary.h"
#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/SdlHandle.h"

namespace engine {
namespace {

/// No picture of ours comes near this, and a larger side in a damaged or downloaded file is refused before its pixels
/// are asked for, rather than tried as an allocation of many gigabytes.
constexpr png_uint_32 kLargestSide = 8192;

/// `product / 255`, rounded down, for the product of two bytes, with no division.
constexpr unsigned byteProductOver255(unsigned product) {
    return (product + 1 + (product >> 8)) >> 8;
}

/// Colour times alpha, as the renderer blends. Opaque and clear pixels, most of almost every picture, take no sums.
void premultiply(std::vector<Color>& pixels) {
    for (Color& pixel : pixels) {
        const unsigned alpha = pixel.a;
        if (alpha == 255) continue;
        if (alpha == 0) {
            pixel = Color(0, 0, 0, 0);
            continue;
        }
        pixel.r = static_cast<std::uint8_t>(byteProductOver255(pixel.r * alpha));
        pixel.g = static_cast<std::uint8_t>(byteProductOver255(pixel.g * alpha));
        pixel.b = static_cast<std::uint8_t>(byteProductOver255(pixel.b * alpha));
    }
}

/// The other formats' decoders and the PNG encoder. Ours are all PNG, decoded below, so that the start needs none of
/// them: the library and the decoders beneath it are opened on the first picture of another kind, or the first saved.
struct ImageLibrary {
    decltype(&IMG_Init) init = nullptr;
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SavePNG_RW) savePng = nullptr;
};

/// Null when the library or one of its functions is missing. Once, since several threads decode.
const ImageLibrary* imageLibrary() {
    static const ImageLibrary* opened = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = openLibrary("libSDL2_image-2.0.so.0");
        static ImageLibrary image;
        if (library && findFunction(library, image.init, "IMG_Init") &&
            findFunction(library, image.load, "IMG_Load_RW") &&
            findFunction(library, image.savePng, "IMG_SavePNG_RW")) {
            image.init(IMG_INIT_PNG | IMG_INIT_JPG);
            opened = &image;
        }
    });
    return opened;
}

struct PngSource {
    const std::string& bytes;
    std::size_t offset = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.offset) png_error(png, "the picture is cut short");
    std::memcpy(out, source.bytes.data() + source.offset, count);
    source.offset += count;
}

void ignorePngWarning(png_structp, png_const_charp) {}

/// Reads the whole picture into `image`, and whether any of it can be seen through; libpng jumps back here on an
/// error, and nothing of ours needs undoing.
bool readPng(png_structp png, png_infop info, Image& image, bool& hasAlpha, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_read_info(png, info);
    hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    const auto width = static_cast<std::size_t>(image.width);
    if (png_get_rowbytes(png, info) != width * sizeof(Color)) return false;
    image.pixels.resize(width * static_cast<std::size_t>(image.height));
    rows.resize(static_cast<std::size_t>(image.height));
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = reinterpret_cast<png_bytep>(image.pixels.data() + row * width);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

/// A PNG of any kind straight into the pixels, in one pass, skipping the stream's checksum: its chunks have checks
/// of their own.
std::optional<Image> decodePng(const std::string& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignorePngWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes};
    Image image;
    std::vector<png_bytep> rows;
    bool read = false;
    bool hasAlpha = true;
    if (info) {
        png_set_read_fn(png, &source, readPngBytes);
        png_set_user_limits(png, kLargestSide, kLargestSide);
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        read = readPng(png, info, image, hasAlpha, rows);
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return std::nullopt;
    // Without alpha it is opaque throughout, as premultiplying would leave it. So is the splash, which the start waits
    // for.
    if (hasAlpha) premultiply(image.pixels);
    return image;
}

bool isPng(const std::string& bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

} // namespace

std::optional<Image> Image::decode(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    if (isPng(bytes)) return decodePng(bytes);
    const ImageLibrary* library = imageLibrary();
    if (!library) return std::nullopt;
    SdlSurface surface(library->load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * static_cast<int>(sizeof(Color)));
    premultiply(image.pixels);
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    std::vector<Color> straight = pixels;
    for (Color& pixel : straight) pixel = unpremultiplied(pixel);
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), width, height, 32, width * static_cast<int>(sizeof(Color)), SDL_PIXELFORMAT_RGBA32));
    // Encoded in memory, where it cannot outgrow its pixels by much, so that it is written like any other file.
    std::string encoded(sizeof(Color) * pixels.size() * 2 + 4096, '\0');
    const SdlHandle<SDL_RWops, SDL_RWclose> out(SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size())));
    const ImageLibrary* library = imageLibrary();
    if (!library || !surface || !out || library->savePng(surface.get(), out.get(), 0) != 0) return false;
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return files().write(file, encoded);
}

} // namespace engine
