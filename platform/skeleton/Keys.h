#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// One value over time, read from text such as "0:0 0.25:12:out 1:0". See docs/animation.md.
class Keys {
public:
    Keys() = default;
    /// Throws std::runtime_error for malformed text or times out of order.
    explicit Keys(std::string_view text);

    bool empty() const { return keys_.empty(); }
    /// There must be a key.
    float at(double time) const;

private:
    /// Maps the share of the time that has passed to the share of the way covered.
    using Curve = float (*)(float);

    struct Key {
        float time = 0;
        float value = 0;
        Curve curve = nullptr;
    };

    std::vector<Key> keys_;
};

/// Where a bone or a layer is, relative to its parent.
struct Placement {
    Transform transform() const { return Transform::from({x, y}, rotation, {scaleX, scaleY}); }
    /// `share` of the way to `other`, turning the short way round.
    Placement blended(const Placement& other, float share) const;

    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

/// Keys for any of the members of a placement.
struct PlacementKeys {
    /// Writes the keyed members of `pose`: position and rotation add to `setup`, scales multiply it and opacity
    /// replaces it.
    void apply(double time, const Placement& setup, Placement& pose) const;

    Keys x, y, rotation, scaleX, scaleY, opacity;
};

} // namespace engine
