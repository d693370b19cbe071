#pragma once

#include <string>
#include <vector>

#include "skeleton/SkeletonData.h"

namespace engine {

/// A skeleton at one moment: its set-up pose with any number of animations laid over it.
struct SkeletonPose {
    struct Slot {
        /// Null where no animation chooses one.
        const std::string* attachment = nullptr;
        float opacity = 1;
    };

    /// A bone in the skeleton's own coordinates.
    struct PlacedBone {
        Vec2 position() const { return {transform.tx, transform.ty}; }

        Transform transform;
        float opacity = 1;
    };

    explicit SkeletonPose(const SkeletonData& skeleton);

    void apply(const SkeletonAnimation& animation, double time);
    std::vector<PlacedBone> placeBones() const;

    const SkeletonData& data;
    std::vector<Placement> bones;
    std::vector<Slot> slots;
    /// Null for the order of the set-up.
    const std::vector<std::size_t>* drawOrder = nullptr;
};

} // namespace engine
