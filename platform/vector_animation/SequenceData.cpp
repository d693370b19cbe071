#include "vector_animation/SequenceData.h"

#include "skeleton/AnimationFile.h"

namespace engine {
namespace {

using namespace animation_file;

SequenceData readSequences(const Json::Value& json) {
    constexpr int kLongest = 10'000;
    const SpriteSheet& sheet = readSheet(json["atlas"].asString());
    SequenceData data;
    int start = 0;
    for (const Json::Value& entry : json["sequences"]) {
        const int frames = entry["frames"].asInt();
        require(frames > 0 && frames <= kLongest, "a sequence has an impossible length");
        Sequence sequence{entry["name"].asString(), start, start + frames - 1, {}};
        for (const Json::Value& layer : entry["layers"])
            sequence.layers.push_back(
                {readPicture(layer["picture"], sheet), readBlend(layer), readPlacementKeys(layer["keys"])});
        data.sequences.push_back(std::move(sequence));
        start += frames;
    }
    require(!data.sequences.empty(), "it has no sequences");
    return data;
}

} // namespace

std::shared_ptr<const SequenceData> SequenceData::load(const std::string& file) {
    return loadCached<SequenceData>(file, {}, readSequences);
}

} // namespace engine
