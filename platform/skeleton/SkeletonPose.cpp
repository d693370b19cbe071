/*
 * Works out how a skeleton looks at one moment. A pose starts from the set-up, and each `apply`
 * writes over what is there, so the animation applied last wins wherever two key the same thing.
 * `placeBones` then turns placements relative to parents into skeleton coordinates. A pose refers
 * to the skeleton and its animations instead of copying them, so it must not outlive them.
 */
#include "skeleton/SkeletonPose.h"

namespace engine {
namespace {

/// Points `chosen` at the step in force, and leaves it alone before the first.
template <class Value>
void chooseStep(const SkeletonAnimation::Steps<Value>& steps, double time, const Value*& chosen) {
    for (const auto& [start, value] : steps) {
        // Steps must be in order of time, as the first later one ends the search. With steps at
        // 0.2 and 0.5, a time of 0.4 chooses the first.
        if (start > time) break;
        chosen = &value;
    }
}

} // namespace

SkeletonPose::SkeletonPose(const SkeletonData& skeleton) : data(skeleton) {
    bones.reserve(data.bones.size());
    for (const auto& bone : data.bones) bones.push_back(bone.setup);
    slots.reserve(data.slots.size());
    for (const auto& slot : data.slots) slots.push_back({nullptr, slot.opacity});
}

void SkeletonPose::apply(const SkeletonAnimation& animation, double time) {
    for (const auto& [bone, keys] : animation.bones) keys.apply(time, data.bones[bone].setup, bones[bone]);
    for (const auto& keys : animation.slots) {
        chooseStep(keys.attachments, time, slots[keys.slot].attachment);
        // Without opacity keys, the value from the set-up or an earlier animation stays.
        if (!keys.opacity.empty()) slots[keys.slot].opacity = keys.opacity.at(time);
    }
    chooseStep(animation.drawOrders, time, drawOrder);
}

std::vector<SkeletonPose::PlacedBone> SkeletonPose::placeBones() const {
    std::vector<PlacedBone> placed;
    placed.reserve(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const auto parentIndex = data.bones[i].parent;
        // The parent is already in `placed`, since parents come earlier in the list. A bone
        // without one starts from the default transform and full opacity.
        const PlacedBone parent = parentIndex ? placed[*parentIndex] : PlacedBone{};
        placed.push_back({parent.transform * bones[i].transform(), parent.opacity * bones[i].opacity});
    }
    return placed;
}

} // namespace engine
