/*
 * Plays a shared skeleton and draws it with the state of one node. `update` moves the tracks on,
 * and `draw` takes a single pose from them, places its bones and draws the slots from back to
 * front. The shared data is only read; what a node changes is kept in `slots_`, whose indices
 * match those of `data_->slots`. The other methods use `data_` and `tracks_` without checking, so
 * `init` must have succeeded first.
 */
#include "skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

SkeletonNode* SkeletonNode::create(const std::string& dataFile, const std::string& atlasFile, float scale) {
    return makeInitialised<SkeletonNode>(dataFile, atlasFile, scale);
}

bool SkeletonNode::init(const std::string& dataFile, const std::string& atlasFile, float scale) {
    data_ = SkeletonData::load(dataFile, atlasFile);
    if (!data_) return false;
    tracks_ = std::make_unique<SkeletonTracks>(*data_);
    // Both point into the shared data, which `data_` keeps alive. They are the same until
    // `setSkin` chooses another skin.
    skin_ = defaultSkin_ = &data_->skins.at(SkeletonData::kDefaultSkin);
    skeletonScale_ = scale;
    // The order gives the set-up colour, the present colour, the attachment and no replacements.
    // There must be exactly one state per slot, in the skeleton's order.
    for (const auto& slot : data_->slots) slots_.push_back({slot.color, slot.color, slot.attachment, {}});
    setUpdating(true);
    return true;
}

const SkeletonAnimation* SkeletonNode::findAnimation(const std::string& name) const {
    const auto found = data_->animations.find(name);
    if (found != data_->animations.end()) return &found->second;
    reportProblem("animation", name);
    return nullptr;
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation ? tracks_->set(track, *animation, loop) : nullptr;
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonAnimation* animation = findAnimation(name);
    return animation ? tracks_->add(track, *animation, loop, delay) : nullptr;
}

std::string SkeletonNode::currentAnimation(int track) const {
    const TrackEntry* entry = current(track);
    return entry ? entry->animationName() : std::string();
}

void SkeletonNode::clearTracks() {
    for (int track = 0; track < SkeletonTracks::kTracks; ++track) clearTrack(track);
}

void SkeletonNode::setTimeScale(float scale) {
    // A scale of -1 becomes 0 and one of 20 becomes 8, so time cannot run backwards.
    timeScale_ = std::clamp(scale, 0.0F, kFastest);
}

void SkeletonNode::setToSetupPose() {
    tracks_->releaseHeldPoses();
    setSlotsToSetupPose();
}

void SkeletonNode::setSlotsToSetupPose() {
    // Replaced images are left in place; only the colour and the attachment return.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].setupColor;
        slots_[i].attachment = data_->slots[i].attachment;
    }
}

bool SkeletonNode::setSkin(const std::string& name) {
    const auto found = data_->skins.find(name);
    if (found == data_->skins.end()) {
        reportProblem("animation", "skin " + name);
        return false;
    }
    // Attachments are kept by name, so each slot shows the new skin's picture of the same name
    // from now on, or the default skin's if the new one has none.
    skin_ = &found->second;
    return true;
}

bool SkeletonNode::setSlotSetupColor(const std::string& slot, Color color) {
    const auto index = data_->findSlot(slot);
    // Only the colour channels are taken; the alpha of the set-up stays. The present colour is
    // left alone.
    if (index) slots_[*index].setupColor = color.withAlpha(slots_[*index].setupColor.a);
    return index.has_value();
}

void SkeletonNode::tintSlots(Color color) {
    // Each slot keeps its own alpha, so a faded slot is not made opaque by the tint.
    for (SlotState& slot : slots_) slot.color = color.withAlpha(slot.color.a);
}

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    const auto index = data_->findSlot(slot);
    if (!index) return false;
    // The name is stored even if no picture has it. An attachment keyed by an animation still goes
    // before it, so a result of true does not mean that the picture is showing.
    slots_[*index].attachment = attachment;
    return findPicture(*index, attachment) != nullptr;
}

bool SkeletonNode::replaceAttachmentImage(const std::string& slot, const std::string& attachment, const Frame& frame) {
    const auto index = data_->findSlot(slot);
    if (!index || !frame) return false;
    const Picture* original = findPicture(*index, attachment);
    if (!original) return false;
    // The first replacement copies the original picture, and later ones find that copy, so just
    // the frame changes and the rest of the picture is kept. The copy belongs to this node and
    // leaves the shared skin untouched.
    slots_[*index].replacements.try_emplace(attachment, *original).first->second.frame = frame;
    return true;
}

// The node's replacements come first, then the chosen skin, then the default one. A replacement
// therefore outlasts a change of skin.
const Picture* SkeletonNode::findPicture(std::size_t slot, const std::string& attachment) const {
    for (const auto* pictures : {&slots_[slot].replacements, &(*skin_)[slot], &(*defaultSkin_)[slot]})
        if (const auto found = pictures->find(attachment); found != pictures->end()) return &found->second;
    return nullptr;
}

const Picture* SkeletonNode::shownPicture(std::size_t slot, const SkeletonPose& pose) const {
    const std::string* keyed = pose.slots[slot].attachment;
    return findPicture(slot, keyed ? *keyed : slots_[slot].attachment);
}

Frame SkeletonNode::slotFrame(const std::string& slot) const {
    const auto index = data_->findSlot(slot);
    const Picture* picture = index ? shownPicture(*index, tracks_->pose()) : nullptr;
    return picture ? picture->frame : Frame{};
}

// Gives the slot's own colour, without the node's tint or the opacity of the pose; white for an
// unknown slot.
Color SkeletonNode::slotColor(const std::string& slot) const {
    const auto index = data_->findSlot(slot);
    return index ? slots_[*index].color : kWhite;
}

std::optional<Vec2> SkeletonNode::bonePosition(const std::string& bone) const {
    const auto index = data_->findBone(bone);
    if (!index) return std::nullopt;
    // A bone's place depends on its parents, so all bones are placed to find one. The scale is
    // applied here because the pose knows nothing of it.
    return tracks_->pose().placeBones()[*index].position() * skeletonScale_;
}

void SkeletonNode::update(float seconds) {
    // At 0 the tracks are not advanced at all, so delays stand still and no events fire.
    if (timeScale_ > 0) tracks_->advance(seconds * timeScale_);
}

void SkeletonNode::draw(Renderer& renderer, const Transform& transform) {
    const SkeletonPose pose = tracks_->pose();
    const auto bones = pose.placeBones();
    const Transform scaled = transform * Transform::from({}, 0, {skeletonScale_, skeletonScale_});
    const Color tint = displayedColor();

    for (std::size_t place = 0; place < slots_.size(); ++place) {
        // `place` is the position in the drawing order and `index` the slot drawn there: with the
        // order 2, 0, 1, the first round draws slot 2. Everything below must use `index`.
        const std::size_t index = pose.drawOrder ? (*pose.drawOrder)[place] : place;
        const Picture* picture = shownPicture(index, pose);
        if (!picture) continue;
        const SkeletonData::Slot& slot = data_->slots[index];
        const SkeletonPose::PlacedBone& bone = bones[slot.bone];
        const Color color = slots_[index].color * tint;
        // The bone's opacity already includes its parents'. A slot at 0.5 on a bone at 0.5 is
        // drawn at 0.25.
        const float opacity = pose.slots[index].opacity * bone.opacity;
        // A stretched picture gets the two bone positions in skeleton coordinates, hence `scaled`
        // alone; of its bone's transform, only the position and the magnification are passed on.
        // Other pictures follow the whole transform of their bone.
        if (slot.to)
            picture->drawBetween(renderer, scaled, bone.position(), bones[*slot.to].position(),
                                 bone.transform.magnification(), color, opacity, slot.blend);
        else
            picture->draw(renderer, scaled * bone.transform, color, opacity, slot.blend);
    }
}

} // namespace engine
