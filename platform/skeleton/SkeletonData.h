#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skeleton/Keys.h"
#include "skeleton/Picture.h"

namespace engine {

/// A named moment of an animation.
struct SkeletonEvent {
    std::string name;
    double time = 0;
};

/// The keys of one animation. Bones and slots are indices into their skeleton's lists.
struct SkeletonAnimation {
    /// Values that each hold from their time until the next one's.
    template <class Value>
    using Steps = std::vector<std::pair<double, Value>>;

    struct SlotKeys {
        std::size_t slot = 0;
        Steps<std::string> attachments;
        Keys opacity;
    };

    std::string name;
    double duration = 0;
    /// The seconds over which it takes over from the pose before it.
    double blend = 0;
    std::vector<std::pair<std::size_t, PlacementKeys>> bones;
    std::vector<SlotKeys> slots;
    Steps<std::vector<std::size_t>> drawOrders;
    std::vector<SkeletonEvent> events;
};

/// A skeleton file with its pictures, shared by every node that shows it. See docs/animation.md.
struct SkeletonData {
    struct Bone {
        std::string name;
        /// Always earlier in the list.
        std::optional<std::size_t> parent;
        Placement setup;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        /// The bone to which its pictures stretch, if they do.
        std::optional<std::size_t> to;
        std::string attachment;
        Color color;
        float opacity = 1;
        Blend blend = Blend::Normal;
    };

    /// For each slot, its pictures by attachment name.
    using Skin = std::vector<std::map<std::string, Picture>>;

    /// Null, with a log line, when a file is missing or damaged. Each pair of files is read once.
    static std::shared_ptr<const SkeletonData> load(const std::string& dataFile, const std::string& atlasFile);

    std::optional<std::size_t> findBone(const std::string& name) const;
    std::optional<std::size_t> findSlot(const std::string& name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// Always holds `kDefaultSkin`, which has what the others lack.
    std::map<std::string, Skin> skins;
    std::map<std::string, SkeletonAnimation> animations;

    static constexpr const char* kDefaultSkin = "default";
};

} // namespace engine
