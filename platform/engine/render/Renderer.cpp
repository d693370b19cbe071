/*
 * Turns pictures and plain shapes into textured or coloured triangles for the display. Each
 * drawing method ends in `add`, which gathers quads for as long as texture and blending stay the
 * same, and `flush` sends them in one draw call. A change of texture, blending or clip flushes
 * first, so quads are drawn in the order they came and under the state they were added with.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// Linear filtering skips pixels below about half size; a halved copy is drawn from there on.
constexpr float kHalveBelow = 0.55F;

Color premultiplied(Color color) {
    return Color{color.a, color.a, color.a} * color;
}

Rect fractionsOf(const Rect& pixels, Size whole) {
    return {pixels.minX() / whole.width, pixels.minY() / whole.height, pixels.size.width / whole.width,
            pixels.size.height / whole.height};
}

} // namespace

// The corners run from low x and low y to high x, then high y, then back to low x. `add` ties
// texture corners to this order, so quads made elsewhere must keep to it.
Quad cornersOf(const Rect& area, const Transform& transform) {
    return {transform.apply(area.origin), transform.apply(Vec2{area.maxX(), area.minY()}),
            transform.apply(Vec2{area.maxX(), area.maxY()}), transform.apply(Vec2{area.minX(), area.maxY()})};
}

Renderer::~Renderer() {
    // The last quads must go out under their own clip, before it is taken off for whoever draws
    // next.
    flush();
    setClip(std::nullopt);
}

bool Renderer::canShow(const Rect& area, const Transform& transform) const {
    return !clip_ || clip_->intersects(transform.apply(area));
}

void Renderer::drawFrame(const Frame& frame, const Rect& area, const Transform& transform, Color color) {
    if (!frame || color.a == 0 || frame.pixels.empty() || !canShow(area, transform)) return;
    Texture& texture = *frame.texture;
    if (!texture.uploaded(graphics_)) return;
    const Rect inked = frame.pixels.intersection(texture.ink_);
    if (inked.empty()) return;

    const Vec2 stretch{area.size.width / frame.pixels.size.width, area.size.height / frame.pixels.size.height};
    // Picture rows count downwards but the area's y runs the other way, so the lower edge is
    // measured from the frame's `maxY`. A 100 x 100 frame drawn on 200 x 200 at the origin, with
    // ink at (10, 20) of size 50 x 30, gives a part at (20, 100) of size 100 x 60.
    const Rect part{area.minX() + (inked.minX() - frame.pixels.minX()) * stretch.x,
                    area.minY() + (frame.pixels.maxY() - inked.maxY()) * stretch.y, inked.size.width * stretch.x,
                    inked.size.height * stretch.y};

    // Only whole pictures are halved: the frames of a sheet would bleed into each other.
    int level = 0;
    if (frame.pixels.size == texture.pixelSize()) {
        // Each level halves the picture and so doubles the magnification left to do: 0.2 becomes
        // 0.4 at level 1 and 0.8 at level 2, where the loop stops, unless the levels run out
        // sooner.
        float magnification = (transform * Transform::from({}, 0, stretch)).magnification();
        for (; magnification < kHalveBelow && level + 1 < Texture::kLevels; magnification *= 2) ++level;
    }
    // Blending is left out only for an opaque texture in a fully opaque colour. The texture
    // coordinates are fractions of the whole, so they fit each level alike.
    add(texture.uploaded(graphics_, level, isCapture_), !texture.opaque_ || color.a < 255, cornersOf(part, transform),
        fractionsOf(inked, texture.pixelSize()), premultiplied(color));
}

void Renderer::drawQuad(const Frame& frame, const Quad& corners, Color color, Blend blend) {
    // A missing texture has to end here, because `add` would take null to mean plain colour.
    GpuTexture* texture = frame && color.a > 0 ? frame.texture->uploaded(graphics_) : nullptr;
    if (!texture) return;
    // With premultiplied alpha, a colour that covers nothing simply adds.
    const Color tint = premultiplied(color);
    add(texture, true, corners, fractionsOf(frame.pixels, frame.texture->pixelSize()),
        blend == Blend::Additive ? tint.withAlpha(0) : tint);
}

void Renderer::fillQuad(const Quad& corners, Color color) {
    if (color.a > 0) add(nullptr, true, corners, {}, premultiplied(color));
}

void Renderer::fillRect(const Rect& area, const Transform& transform, Color color) {
    fillQuad(cornersOf(area, transform), color);
}

void Renderer::add(GpuTexture* texture, bool blended, const Quad& corners, const Rect& uv, Color premultiplied) {
    if (texture != texture_ || blended != blended_) flush();
    texture_ = texture;
    blended_ = blended;
    const int first = static_cast<int>(vertices_.size());
    // The first two corners, at low y, take the bottom of the picture, which is `maxY` in texture
    // terms.
    vertices_.insert(vertices_.end(), {{corners[0], premultiplied, {uv.minX(), uv.maxY()}},
                                       {corners[1], premultiplied, {uv.maxX(), uv.maxY()}},
                                       {corners[2], premultiplied, {uv.maxX(), uv.minY()}},
                                       {corners[3], premultiplied, {uv.minX(), uv.minY()}}});
    // Two triangles share the diagonal from the first corner to the third. With 4 vertices already
    // gathered they are 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Renderer::setClip(const std::optional<Rect>& pixels) {
    // Setting the same clip again does not break up the batch.
    if (pixels == clip_) return;
    flush();
    clip_ = pixels;
    graphics_.setClip(pixels);
}

void Renderer::flush() {
    // With nothing gathered, no call is made or counted, so flushing twice is harmless.
    if (vertices_.empty()) return;
    graphics_.drawTriangles(texture_, blended_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
    ++drawCalls_;
}

} // namespace engine
