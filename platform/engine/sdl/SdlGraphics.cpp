/*
 * Draws through an SDL renderer with colours whose alpha is already multiplied in. Where the
 * renderer cannot blend such colours, `premultiplied_` is false, and pixels and vertices are
 * converted to straight alpha on their way to SDL. Work on a texture instead of the screen goes
 * through drawInto, which puts the former target and clip back afterwards. Textures passed in must
 * come from this class, as they are cast without a check.
 */
#include "engine/sdl/SdlGraphics.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kPixelBytes = sizeof(Color);

struct SdlTexture : GpuTexture {
    SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
    int width = 0;
    int height = 0;
};

std::unique_ptr<SdlTexture> makeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    auto texture = std::make_unique<SdlTexture>();
    texture->handle.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture->handle) {
        log("ERROR: no texture of %d x %d: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    texture->width = width;
    texture->height = height;
    return texture;
}

} // namespace

// Sets up blending as source + target * (1 - source alpha). Half-transparent white is stored as
// 128, and SDL's usual blending would multiply it by its alpha once more, to about 64. Whether the
// renderer accepts the mode is found by setting it, so `blendMode_` has to be declared before
// `premultiplied_` in the class: members are initialised in that order.
SdlGraphics::SdlGraphics(SDL_Renderer* renderer)
    : renderer_(renderer),
      blendMode_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                            SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      premultiplied_(SDL_SetRenderDrawBlendMode(renderer, blendMode_) == 0) {
    if (!premultiplied_) blendMode_ = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(renderer, blendMode_);
}

void SdlGraphics::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

std::unique_ptr<GpuTexture> SdlGraphics::create(int width, int height) {
    return makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
}

// Sends the rows from `first` up to but not including `end` to the same rows of the texture. With
// an image 64 wide, rows 10 to 30 start at pixel 640 and make a band 20 high.
void SdlGraphics::uploadRows(GpuTexture& texture, const Image& image, int first, int end) {
    const std::span<const Color> rows(image.pixels.data() + static_cast<std::size_t>(first) * image.width,
                                      static_cast<std::size_t>(end - first) * image.width);
    std::vector<Color> straight;
    if (!premultiplied_) std::ranges::transform(rows, std::back_inserter(straight), unpremultiplied);
    const SDL_Rect band{0, first, image.width, end - first};
    SDL_UpdateTexture(static_cast<SdlTexture&>(texture).handle.get(), &band,
                      premultiplied_ ? rows.data() : straight.data(), image.width * kPixelBytes);
}

std::unique_ptr<GpuTexture> SdlGraphics::halve(GpuTexture& texture) {
    const auto& source = static_cast<SdlTexture&>(texture);
    // Rounded up, so that 5 x 3 becomes 3 x 2 and a side of 1 never shrinks to 0.
    auto half = makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, (source.width + 1) / 2, (source.height + 1) / 2);
    if (!half) return nullptr;
    drawInto(half->handle.get(), [&] {
        // Copies colour and alpha as they are; blending would mix in whatever the new texture
        // happens to hold. The mode stays on the source, which does no harm as drawTriangles sets
        // it before each use.
        SDL_SetTextureBlendMode(source.handle.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, source.handle.get(), nullptr, nullptr);
    });
    return half;
}

// Needs at least one vertex, as the first one's address is where SDL starts to read positions,
// colours and texture coordinates, a whole Vertex apart. Without a texture SDL blends by the
// renderer's own mode, set in the constructor.
void SdlGraphics::drawTriangles(GpuTexture* texture, bool blended, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    SDL_Texture* handle = texture ? static_cast<SdlTexture*>(texture)->handle.get() : nullptr;
    if (handle) SDL_SetTextureBlendMode(handle, blended ? blendMode_ : SDL_BLENDMODE_NONE);
    std::vector<Vertex> straight;
    if (!premultiplied_) {
        for (const Vertex& vertex : vertices)
            straight.push_back({vertex.position, unpremultiplied(vertex.color), vertex.uv});
        vertices = straight;
    }
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_, handle, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

void SdlGraphics::setClip(const std::optional<Rect>& pixels) {
    clip_ = pixels;
    SDL_Rect clip{};
    if (pixels) {
        const auto whole = [](float edge) { return static_cast<int>(std::lround(edge)); };
        // The edges are rounded, not the size, so that neighbouring areas meet without a gap: from
        // 0.4 to 10.6 gives 0 to 11, 11 wide, where the rounded width would be 10.
        clip = {whole(pixels->minX()), whole(pixels->minY()), whole(pixels->maxX()) - whole(pixels->minX()),
                whole(pixels->maxY()) - whole(pixels->minY())};
    }
    SDL_RenderSetClipRect(renderer_, pixels ? &clip : nullptr);
}

Image SdlGraphics::drawToImage(int width, int height, Color background, const std::function<void()>& draw) {
    const auto target = makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return {};
    Image image(width, height);
    drawInto(target->handle.get(), [&] {
        clear(background);
        draw();
        // Read while the texture is still the target; after drawInto returns, this would read the
        // former one.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * kPixelBytes);
    });
    return image;
}

void SdlGraphics::drawInto(SDL_Texture* target, const std::function<void()>& draw) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // A copy, because the setClip below overwrites `clip_`.
    const auto clip = clip_;
    SDL_SetRenderTarget(renderer_, target);
    setClip(std::nullopt);
    draw();
    // The target goes back first, since SDL applies a clip to the target that is current. Keeping
    // the previous target, not assuming the screen, lets these calls nest.
    SDL_SetRenderTarget(renderer_, previous);
    setClip(clip);
}

} // namespace engine
