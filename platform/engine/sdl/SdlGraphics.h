#pragma once

#include "engine/render/Graphics.h"
#include "engine/sdl/SdlHandle.h"

namespace engine {

/// Draws through an SDL renderer, which must outlive every texture.
class SdlGraphics : public Graphics {
public:
    explicit SdlGraphics(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }
    void clear(Color color);

    std::unique_ptr<GpuTexture> create(int width, int height) override;
    void uploadRows(GpuTexture& texture, const Image& image, int first, int end) override;
    std::unique_ptr<GpuTexture> halve(GpuTexture& texture) override;
    void drawTriangles(GpuTexture* texture, bool blended, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void setClip(const std::optional<Rect>& pixels) override;
    Image drawToImage(int width, int height, Color background, const std::function<void()>& draw) override;

private:
    void drawInto(SDL_Texture* target, const std::function<void()>& draw);

    SDL_Renderer* renderer_;
    SDL_BlendMode blendMode_;
    /// SDL's own software renderer, the last resort, knows straight alpha only.
    bool premultiplied_;
    std::optional<Rect> clip_;
};

} // namespace engine
