#pragma once

#include <memory>
#include <string>
#include <vector>

#include "skeleton/Keys.h"
#include "skeleton/Picture.h"

namespace engine {

/// A named run of an animation's frames, both ends included.
struct Sequence {
    /// A picture whose keys count frames from the start of the sequence.
    struct Layer {
        Picture picture;
        Blend blend = Blend::Normal;
        PlacementKeys keys;
    };

    std::string name;
    int start = 0;
    int end = 0;
    std::vector<Layer> layers;
};

/// A vector animation's file: its sequences, numbered end to end. See docs/animation.md.
struct SequenceData {
    /// Null, with a log line, when the file is missing or damaged. Each file is read once.
    static std::shared_ptr<const SequenceData> load(const std::string& file);

    /// Never empty.
    std::vector<Sequence> sequences;
};

} // namespace engine
