#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "skeleton/SkeletonPose.h"

namespace engine {

using SkeletonEventListener = std::function<void(int track, const SkeletonEvent& event)>;
using SkeletonTrackListener = std::function<void(int track)>;

/// One playing of an animation on a track. Whoever sets or queues it may adjust it before the next frame.
struct TrackEntry {
    const std::string& animationName() const { return animation->name; }

    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    /// The seconds still to wait, once it is current, before it starts. Meanwhile the pose before it holds.
    double delay = 0;
    /// The seconds into the animation. Starting it later than 0 loses no event.
    double time = 0;
    /// The seconds over which it takes over from the pose before it.
    double blend = 0;
    /// Hears this entry's events before the skeleton's listener does.
    SkeletonEventListener onEvent;

private:
    friend class SkeletonTracks;
    std::size_t nextEvent_ = 0;
    double played_ = 0;
    /// The bones as they were when it became current; empty when there is nothing to blend from.
    std::vector<Placement> before_;
};

/// Which animations a skeleton is playing and how far they have got. Listeners may set, queue and clear freely.
class SkeletonTracks {
public:
    static constexpr int kTracks = 2;

    explicit SkeletonTracks(const SkeletonData& data) : data_(data) {}

    TrackEntry* set(int track, const SkeletonAnimation& animation, bool loop);
    TrackEntry* add(int track, const SkeletonAnimation& animation, bool loop, double delay);
    TrackEntry* current(int track) const { return tracks_.at(track).current.get(); }
    void clear(int track) { tracks_.at(track) = {}; }
    /// Lets go of the poses that finished animations hold.
    void releaseHeldPoses();

    void advance(double seconds);
    SkeletonPose pose() const;

    SkeletonEventListener onEvent;
    SkeletonTrackListener onComplete;
    SkeletonTrackListener onEnd;

private:
    /// Shared so that an entry outlives a listener that replaces it.
    using Entry = std::shared_ptr<TrackEntry>;

    struct Track {
        Entry current;
        std::deque<Entry> queue;
        /// The entry that played last, whose pose shows until another starts.
        Entry held;
    };

    static Entry makeEntry(const SkeletonAnimation& animation, bool loop, double delay);
    void makeCurrent(Track& track, Entry entry) const;
    /// Plays the current entry to the end of its animation at most. Returns the seconds left over, if it got there.
    std::optional<double> play(int track, double seconds);
    void fireEvents(int track, const Entry& entry);
    void finish(int track, const Entry& entry);

    const SkeletonData& data_;
    std::array<Track, kTracks> tracks_;
};

} // namespace engine
