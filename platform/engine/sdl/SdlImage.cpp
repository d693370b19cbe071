#include <SDL_image.h>

#include "engine/device/Files.h"
#include "engine/render/Graphics.h"
#include "engine/sdl/SdlHandle.h"

namespace engine {

std::optional<Image> Image::decode(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    // Once, since several threads decode.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * static_cast<int>(sizeof(Color)));
    for (Color& pixel : image.pixels)
        if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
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
    if (!surface || !out || IMG_SavePNG_RW(surface.get(), out.get(), 0) != 0) return false;
    encoded.resize(static_cast<std::size_t>(SDL_RWtell(out.get())));
    return files().write(file, encoded);
}

} // namespace engine
