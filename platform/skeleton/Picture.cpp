/*
 * Draws a sheet frame either as one quad in its own place or as three slices laid between two
 * points. Both ways first fade the colour and stop when nothing would show.
 */
#include "skeleton/Picture.h"

#include <algorithm>

namespace engine {
namespace {

Color faded(Color color, float opacity) {
    return color.withAlpha(
        static_cast<int>(std::lround(static_cast<float>(color.a) * std::clamp(opacity, 0.0F, 1.0F))));
}

} // namespace

void Picture::draw(Renderer& renderer, const Transform& transform, Color color, float opacity, Blend blend) const {
    color = faded(color, opacity);
    if (color.a == 0) return;
    const Rect area{-size.centre(), size};
    renderer.drawQuad(frame, cornersOf(area, transform * Transform::from(centre, rotation)), color, blend);
}

void Picture::drawBetween(Renderer& renderer, const Transform& transform, Vec2 from, Vec2 to, float thickness,
                          Color color, float opacity, Blend blend) const {
    color = faded(color, opacity);
    if (color.a == 0) return;
    const float length = (to - from).length();
    // When both points coincide there is no direction to divide out, so the picture lies along the
    // x axis.
    const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
    const Transform laid = transform * Transform{along.x, along.y, -along.y, along.x, from.x, from.y};
    const float bottom = (centre.y - size.height / 2) * thickness;

    // With width 100, ends 10 and 20, thickness 1 and length 200, the edges are -10, 0, 200 and
    // 220 and the cuts 0, 0.1, 0.8 and 1: the middle 70 points stretch to 200.
    const std::array edges{-leftEnd * thickness, 0.0F, length, length + rightEnd * thickness};
    const std::array cuts{0.0F, leftEnd / size.width, 1 - rightEnd / size.width, 1.0F};
    Frame slice = frame;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        slice.pixels.origin.x = frame.pixels.minX() + cuts[i] * frame.pixels.size.width;
        slice.pixels.size.width = (cuts[i + 1] - cuts[i]) * frame.pixels.size.width;
        const Rect area{edges[i], bottom, edges[i + 1] - edges[i], size.height * thickness};
        // Skips slices without area, such as an end of 0 or the middle when the length is 0.
        if (!area.empty()) renderer.drawQuad(slice, cornersOf(area, laid), color, blend);
    }
}

} // namespace engine
