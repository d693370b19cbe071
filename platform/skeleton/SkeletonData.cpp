/*
 * Builds a `SkeletonData` from JSON, replacing names of bones and slots by their indices so that
 * playing and drawing need no lookups by name. `readSkeleton` goes through bones, slots, skins and
 * animations in that order, because each part is resolved against the lists filled before it. A
 * name that cannot be resolved throws and so ends the reading. Loading directly and prefetching
 * both go through `readSkeleton`; prefetching also hands over `givePictures`, which fills in the
 * texture separately.
 */
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "skeleton/AnimationFile.h"

namespace engine {
namespace {

using namespace animation_file;

// Searches from the front, so the first of several items with the same name wins.
std::optional<std::size_t> indexNamed(const auto& list, const std::string& name) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.name == name; });
    if (found == list.end()) return std::nullopt;
    return static_cast<std::size_t>(found - list.begin());
}

std::size_t requiredIndex(const auto& list, const std::string& name) {
    const auto index = indexNamed(list, name);
    if (!index) throw std::runtime_error("no bone or slot is named \"" + name + "\"");
    return *index;
}

// A missing or null name means "no bone", while a name that is given but unknown throws.
std::optional<std::size_t> optionalBone(const SkeletonData& data, const Json::Value& name) {
    if (name.isNull()) return std::nullopt;
    return requiredIndex(data.bones, name.asString());
}

SkeletonData::Slot readSlot(const Json::Value& json, const SkeletonData& data) {
    constexpr int kHexadecimal = 16;
    // The text is read in base 16: "ff0000" becomes 16711680. Text that does not begin with a
    // hexadecimal number makes `std::stoul` throw.
    const auto rgb = std::stoul(json.get("color", "ffffff").asString(), nullptr, kHexadecimal);
    return {json["name"].asString(),
            requiredIndex(data.bones, json["bone"].asString()),
            optionalBone(data, json["to"]),
            json["attachment"].asString(),
            Color::fromRgb(static_cast<std::uint32_t>(rgb)),
            json.get("opacity", 1).asFloat(),
            readBlend(json)};
}

SkeletonData::Skin readSkin(const Json::Value& json, const SkeletonData& data, const SpriteSheet& sheet) {
    // Every skin gets one map per slot, empty for the slots it does not mention, so that a slot's
    // index can be used on any skin unchecked.
    SkeletonData::Skin skin(data.slots.size());
    for (const std::string& slot : json.getMemberNames()) {
        auto& pictures = skin[requiredIndex(data.slots, slot)];
        for (const std::string& name : json[slot].getMemberNames())
            pictures[name] = readPicture(json[slot][name], sheet);
    }
    return skin;
}

// Reads numbers separated by spaces. With three slots, "2 0 1" draws slot 2 first and slot 1 last,
// on top. The length and range are checked here because `SkeletonNode::draw` uses the entries as
// indices without checking.
std::vector<std::size_t> readDrawOrder(const std::string& text, std::size_t slots) {
    std::istringstream numbers(text);
    std::vector<std::size_t> order(std::istream_iterator<std::size_t>(numbers), {});
    require(order.size() == slots && std::ranges::all_of(order, [&](std::size_t slot) { return slot < slots; }),
            "a drawing order does not list its slots");
    return order;
}

SkeletonAnimation readAnimation(const std::string& name, const Json::Value& json, const SkeletonData& data) {
    // Must stay above `kRounding` in SkeletonTracks.cpp. A looping animation shorter than that
    // would count as finished again as soon as it restarted, and `SkeletonTracks::advance` would
    // not return.
    constexpr double kShortest = 0.001;
    SkeletonAnimation animation;
    animation.name = name;
    animation.duration = json["duration"].asDouble();
    animation.blend = json["blend"].asDouble();
    require(animation.duration >= kShortest, name + " has no duration");

    for (const std::string& bone : json["bones"].getMemberNames())
        animation.bones.emplace_back(requiredIndex(data.bones, bone), readPlacementKeys(json["bones"][bone]));
    for (const std::string& slot : json["slots"].getMemberNames()) {
        const Json::Value& keys = json["slots"][slot];
        animation.slots.push_back({requiredIndex(data.slots, slot), {}, Keys(keys["opacity"].asString())});
        for (const Json::Value& key : keys["attachment"])
            animation.slots.back().attachments.emplace_back(key[0].asDouble(), key[1].asString());
    }
    for (const Json::Value& key : json["order"])
        animation.drawOrders.emplace_back(key[0].asDouble(), readDrawOrder(key[1].asString(), data.slots.size()));
    // An entry is played no further than its duration, so a later event would not be reached. In
    // an animation of 1.5 seconds, an event at 1.6 is moved to 1.5.
    for (const Json::Value& event : json["events"])
        animation.events.push_back({event[1].asString(), std::min(event[0].asDouble(), animation.duration)});
    // `SkeletonTracks::fireEvents` walks the list once and stops at the first event still to come,
    // so the times must ascend. The stable sort keeps events of equal time in the file's order.
    std::ranges::stable_sort(animation.events, {}, &SkeletonEvent::time);
    return animation;
}

SkeletonData readSkeleton(const Json::Value& json, const SpriteSheet& sheet) {
    SkeletonData data;
    // The parent is looked up before the bone itself is added, so only earlier bones are found,
    // and a parent listed after its child throws. `SkeletonPose::placeBones` relies on this order.
    for (const Json::Value& bone : json["bones"])
        data.bones.push_back({bone["name"].asString(), optionalBone(data, bone["parent"]), readPlacement(bone)});
    require(!data.bones.empty(), "it has no bones");
    for (const Json::Value& slot : json["slots"]) data.slots.push_back(readSlot(slot, data));
    // Creates the default skin even if the file has none, since `SkeletonNode::init` fetches it
    // with `at`. A skin of that name in the file replaces this empty one.
    data.skins[SkeletonData::kDefaultSkin].resize(data.slots.size());
    for (const std::string& name : json["skins"].getMemberNames())
        data.skins[name] = readSkin(json["skins"][name], data, sheet);
    for (const std::string& name : json["animations"].getMemberNames())
        data.animations[name] = readAnimation(name, json["animations"][name], data);
    return data;
}

void givePictures(SkeletonData& data, Texture* sheet) {
    for (auto& [name, skin] : data.skins)
        for (auto& pictures : skin)
            for (auto& [attachment, picture] : pictures) picture.frame.texture = sheet;
}

} // namespace

/// A skeleton is prefetched by the name "data.json|sheet.atlas".
const bool kPrefetchable = [] {
    // Runs while the constant is being initialised, so the kind is registered without a call from
    // elsewhere. The returned `true` only gives the constant a value.
    Assets::defineKind(AssetKind::Skeleton, [](const std::string& name) -> std::optional<AssetJob> {
        // "hero.json|hero.atlas" splits into the data file "hero.json" and the atlas "hero.atlas".
        // A name without a bar gives no job.
        const auto bar = name.find('|');
        if (bar == std::string::npos) return std::nullopt;
        const std::string atlasFile = name.substr(bar + 1);
        return animation_file::prefetchJob<SkeletonData>(name.substr(0, bar), files().findResource(atlasFile),
                                                         atlasFile, {readSkeleton, givePictures});
    });
    return true;
}();

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& dataFile, const std::string& atlasFile) {
    // The key has the same form as a prefetch name and must keep it. Holding both names, it tells
    // apart one data file used with two atlases.
    return loadCached<SkeletonData>(AssetKind::Skeleton, dataFile + "|" + atlasFile, dataFile,
                                    files().findResource(atlasFile),
                                    [&](const Json::Value& json) { return readSkeleton(json, readSheet(atlasFile)); });
}

std::optional<std::size_t> SkeletonData::findBone(const std::string& name) const {
    return indexNamed(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(const std::string& name) const {
    return indexNamed(slots, name);
}

} // namespace engine
