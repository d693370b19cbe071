#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    constexpr Vec2() = default;
    /// Takes any mix of number types, so that `{width * 0.5, 10}` needs no casts.
    constexpr Vec2(auto xValue, auto yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }

    float x = 0;
    float y = 0;
};

namespace anchor {
inline constexpr Vec2 kCentre{0.5, 0.5}, kLeft{0, 0.5}, kRight{1, 0.5}, kTop{0.5, 1}, kBottom{0.5, 0};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1};
} // namespace anchor

struct Size {
    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at the given fractions of this size.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 centre() const { return at(0.5F, 0.5F); }
    constexpr Size scaled(float x, float y) const { return {width * x, height * y}; }
    constexpr Size operator*(float factor) const { return scaled(factor, factor); }
    constexpr bool operator==(const Size&) const = default;

    float width = 0;
    float height = 0;
};

struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;

    Vec2 origin;
    Size size;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform from(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that cannot be undone (scale 0) gives one that sends every point far away.
    Transform inverse() const;
    /// How much the map enlarges along its longer axis.
    float magnification() const;

    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

/// Straight (not premultiplied) colour.
struct Color {
    constexpr Color() = default;
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}
    static constexpr Color fromRgb(std::uint32_t rgb) {
        return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF)};
    }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255}; }
    constexpr bool operator==(const Color&) const = default;

    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{166, 166, 166};

} // namespace engine
