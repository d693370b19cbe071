#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "skeleton/SkeletonTracks.h"

namespace engine {

/// Shows and animates a skeleton, whose origin is the node's position. Colours, attachments and the skin belong to
/// each node; the files are shared. There are two tracks, and what track 1 keys overrides track 0.
class SkeletonNode : public Node {
public:
    static constexpr float kFastest = 8;

    /// Null, with a log line, when a file is missing or damaged.
    static SkeletonNode* create(const std::string& dataFile, const std::string& atlasFile, float scale = 1);
    /// `scale` sizes the skeleton without touching the node's own scale or its children.
    bool init(const std::string& dataFile, const std::string& atlasFile, float scale = 1);
    const SkeletonData& data() const { return *data_; }

    /// Replaces what the track plays and has queued. An unknown name is reported as a problem, changes nothing and
    /// gives null. The entry is valid until it has played or is replaced.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop = false);
    /// Plays `delay` seconds after the entry before it has finished, or after its present loop.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop = false, float delay = 0);
    /// Null once the last animation of the track has ended.
    TrackEntry* current(int track) const { return tracks_->current(track); }
    /// The name of what the track plays; empty when it plays nothing.
    std::string currentAnimation(int track) const;
    void clearTrack(int track) { tracks_->clear(track); }
    void clearTracks();
    float timeScale() const { return timeScale_; }
    /// From 0, which freezes the skeleton, to `kFastest`.
    void setTimeScale(float scale);

    /// Each event of an animation is heard exactly once a playing.
    void setEventListener(SkeletonEventListener listener) { tracks_->onEvent = std::move(listener); }
    /// Called whenever an animation, or one loop of it, has run through.
    void setCompleteListener(SkeletonTrackListener listener) { tracks_->onComplete = std::move(listener); }
    /// Called when the last animation of a track runs out, while it is still current; not when it is replaced.
    void setEndListener(SkeletonTrackListener listener) { tracks_->onEnd = std::move(listener); }

    /// Resets the slots, and drops the pose that a finished animation holds. Running animations go on.
    void setToSetupPose();
    /// Gives each slot its set-up colour and attachment.
    void setSlotsToSetupPose();
    /// False, changing nothing, for an unknown skin.
    bool setSkin(const std::string& name);
    /// Shows at the next return to the set-up pose. False for an unknown slot.
    bool setSlotSetupColor(const std::string& slot, Color color);
    /// Tints every slot until the next return to the set-up pose.
    void tintSlots(Color color);
    /// False when the slot has no such attachment, and it then shows nothing.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    /// Draws `frame` in place of an attachment's own picture, at that picture's size. False when there is none.
    bool replaceAttachmentImage(const std::string& slot, const std::string& attachment, const Frame& frame);

    /// What a slot shows now: no frame when it is empty or unknown.
    Frame slotFrame(const std::string& slot) const;
    Color slotColor(const std::string& slot) const;
    /// Where a bone is now, in the node's coordinates.
    std::optional<Vec2> bonePosition(const std::string& bone) const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct SlotState {
        Color setupColor;
        Color color;
        std::string attachment;
        std::map<std::string, Picture> replacements;
    };

    const SkeletonAnimation* findAnimation(const std::string& name) const;
    const Picture* findPicture(std::size_t slot, const std::string& attachment) const;
    const Picture* shownPicture(std::size_t slot, const SkeletonPose& pose) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<SkeletonTracks> tracks_;
    const SkeletonData::Skin* skin_ = nullptr;
    const SkeletonData::Skin* defaultSkin_ = nullptr;
    std::vector<SlotState> slots_;
    float skeletonScale_ = 1;
    float timeScale_ = 1;
};

} // namespace engine
