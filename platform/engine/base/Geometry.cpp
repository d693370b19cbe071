/*
 * Intersects rectangles and builds, applies and inverts affine maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that are apart or only touch get a zero width or height, so `intersects` is false
    // for them.
    return {low, {std::max(0.0F, high.x - low.x), std::max(0.0F, high.y - low.y)}};
}

Transform Transform::from(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // Absolute values add up the reach of both sides whatever the signs: a 4 by 2 rectangle turned
    // by 90 degrees gets a box of 2 by 4.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {centre - size.centre(), size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9F;
    const float determinant = a * d - b * c;
    // Dividing by a determinant near 0 would give infinities or NaN. With a, b, c and d all 0,
    // every point lands on the same distant spot.
    if (std::abs(determinant) < 1e-12F) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

float Transform::magnification() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace engine
