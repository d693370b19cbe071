#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A frame of a sheet, and where it lies on the bone or layer that carries it.
struct Picture {
    /// `opacity` multiplies that of `color`.
    void draw(Renderer& renderer, const Transform& transform, Color color, float opacity, Blend blend) const;
    /// Lays the picture's left end on `from` and its right end on `to`, `thickness` times as thick as it is drawn.
    /// Only what lies between the ends is stretched.
    void drawBetween(Renderer& renderer, const Transform& transform, Vec2 from, Vec2 to, float thickness, Color color,
                     float opacity, Blend blend) const;

    Frame frame;
    Vec2 centre;
    /// In points, whatever the frame's resolution.
    Size size;
    float rotation = 0;
    float leftEnd = 0;
    float rightEnd = 0;
};

} // namespace engine
