/*
 * Turns an animation's JSON into its sequences, either at once through load or ahead of need
 * through the job registered for this kind of asset. Both ways share one reader, which lays the
 * sequences end to end on a single count of frames. The job's pictures are read first and given
 * their sheet's texture in a second step.
 */
#include "vector_animation/SequenceData.h"

#include <filesystem>

#include "skeleton/AnimationFile.h"

namespace engine {
namespace {

using namespace animation_file;

SequenceData readSequences(const Json::Value& json, const SpriteSheet& sheet) {
    constexpr int kLongest = 10'000;
    SequenceData data;
    int start = 0;
    for (const Json::Value& entry : json["sequences"]) {
        const int frames = entry["frames"].asInt();
        // At least one frame keeps the end from falling before the start, which clamping a frame
        // to its sequence relies on.
        require(frames > 0 && frames <= kLongest, "a sequence has an impossible length");
        // Lengths of 10 and 5 give 0 to 9 and 10 to 14.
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

void givePictures(SequenceData& data, Texture* sheet) {
    for (Sequence& sequence : data.sequences)
        for (Sequence::Layer& layer : sequence.layers) layer.picture.frame.texture = sheet;
}

} // namespace

/// A sequence's sheet is named as its file is, with ".atlas".
const bool kPrefetchable = [] {
    Assets::defineKind(AssetKind::Sequence, [](const std::string& file) -> std::optional<AssetJob> {
        const std::string sheetFile = std::filesystem::path(file).replace_extension(".atlas").string();
        const auto read = [sheetFile](const Json::Value& json, const SpriteSheet& sheet) {
            // The sheet was picked by the file's name before the JSON was read, so the two must
            // agree.
            require(json["atlas"].asString() == sheetFile, "its sheet is not " + sheetFile);
            return readSequences(json, sheet);
        };
        return animation_file::prefetchJob<SequenceData>(file, {}, sheetFile, {read, givePictures});
    });
    return true;
}();

std::shared_ptr<const SequenceData> SequenceData::load(const std::string& file) {
    return loadCached<SequenceData>(AssetKind::Sequence, file, file, {}, [](const Json::Value& json) {
        return readSequences(json, readSheet(json["atlas"].asString()));
    });
}

} // namespace engine
