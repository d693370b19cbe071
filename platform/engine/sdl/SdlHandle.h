/*
 * Ties SDL's freeing functions to `unique_ptr` through the type, and turns premultiplied colours
 * back to straight ones.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

template <auto destroy>
struct SdlDeleter {
    void operator()(auto* resource) const { destroy(resource); }
};

/// Owns something that SDL made.
template <class T, auto destroy>
using SdlHandle = std::unique_ptr<T, SdlDeleter<destroy>>;
using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

inline Color unpremultiplied(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    // A channel of 64 at alpha 128 becomes 127; one above its alpha would pass 255.
    const auto restore = [&](int channel) { return std::min(255, channel * 255 / color.a); };
    return {restore(color.r), restore(color.g), restore(color.b), color.a};
}

} // namespace engine
