/*
 * Keeps time for the animations on each track and mixes them into one pose. `advance` plays each
 * track's current entry, fires the events it passes and, at its end, moves to the queue, the next
 * loop or a held pose. Listeners are called in the middle of this and may change the tracks, so
 * the code checks after calling them that the entry is still current.
 */
#include "skeleton/SkeletonTracks.h"

#include <algorithm>

namespace engine {
namespace {

/// Lets a sum of frame times reach a key that it misses only by rounding.
constexpr double kRounding = 1e-4;

/// Calls a copy, since a listener may replace itself.
void notify(const auto& listener, const auto&... arguments) {
    if (const auto copy = listener) copy(arguments...);
}

} // namespace

SkeletonTracks::Entry SkeletonTracks::makeEntry(const SkeletonAnimation& animation, bool loop, double delay) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = &animation;
    entry->loop = loop;
    entry->delay = delay;
    entry->blend = animation.blend;
    return entry;
}

void SkeletonTracks::makeCurrent(Track& track, Entry entry) const {
    // The pose must be taken before the track changes, because `pose` reads the tracks. On a track
    // that shows nothing, `before_` stays empty and no blending takes place.
    if (track.current || track.held) entry->before_ = pose().bones;
    // An entry still waiting for its delay has not been shown, so the pose held before it stays.
    if (track.current && track.current->delay <= 0) track.held = track.current;
    track.current = std::move(entry);
}

TrackEntry* SkeletonTracks::set(int track, const SkeletonAnimation& animation, bool loop) {
    // `at` throws for a track that does not exist, which makes the unchecked index on the next
    // line valid.
    tracks_.at(track).queue.clear();
    makeCurrent(tracks_[track], makeEntry(animation, loop, 0));
    return current(track);
}

TrackEntry* SkeletonTracks::add(int track, const SkeletonAnimation& animation, bool loop, double delay) {
    Track& chosen = tracks_.at(track);
    const Entry entry = makeEntry(animation, loop, delay);
    // On an idle track the entry is current at once, but its delay still has to pass.
    if (chosen.current)
        chosen.queue.push_back(entry);
    else
        makeCurrent(chosen, entry);
    return entry.get();
}

void SkeletonTracks::releaseHeldPoses() {
    for (Track& track : tracks_) track.held = nullptr;
}

void SkeletonTracks::advance(double seconds) {
    for (int track = 0; track < kTracks; ++track) {
        // Time left over goes to the next entry or loop: with a looping animation of 1 second, 2.5
        // seconds play it twice and then to 0.5.
        std::optional<double> left = seconds;
        while (left && tracks_[track].current) left = play(track, *left);
    }
}

std::optional<double> SkeletonTracks::play(int track, double seconds) {
    const Entry entry = tracks_[track].current;
    const double wait = std::max(entry->delay, 0.0);
    // With a delay of 0.3, a frame of 0.5 seconds starts the entry and leaves 0.2 to play. With a
    // delay of 0.5 and a frame of 0.3, it waits another 0.2. A negative delay counts as none.
    entry->delay = std::max(wait - seconds, 0.0);
    if (entry->delay > 0) return std::nullopt;
    seconds -= wait;
    tracks_[track].held = nullptr;

    const double duration = entry->animation->duration;
    const double step = std::clamp(duration - entry->time, 0.0, seconds);
    entry->time += step;
    // Counted apart from `time`, which restarts with each loop and may begin later than 0, so that
    // the blend runs just once.
    entry->played_ += step;
    fireEvents(track, entry);
    if (tracks_[track].current != entry || entry->time + kRounding < duration) return std::nullopt;
    finish(track, entry);
    return seconds - step;
}

void SkeletonTracks::fireEvents(int track, const Entry& entry) {
    const auto& events = entry->animation->events;
    // The index moves on before the listeners are called, so an event is not fired twice. A
    // listener that replaces the entry stops its remaining events.
    while (tracks_[track].current == entry && entry->nextEvent_ < events.size() &&
           events[entry->nextEvent_].time <= entry->time + kRounding) {
        const SkeletonEvent& event = events[entry->nextEvent_++];
        notify(entry->onEvent, track, event);
        notify(onEvent, track, event);
    }
}

void SkeletonTracks::finish(int track, const Entry& entry) {
    Track& finished = tracks_[track];
    notify(onComplete, track);
    // Checked after `onComplete`, whose listener may have set or queued another animation; the
    // track has then not run out.
    if (finished.current == entry && !entry->loop && finished.queue.empty()) notify(onEnd, track);
    if (finished.current != entry) return;

    // The queue goes before the loop, so a looping entry gives way at the end of its present
    // round.
    if (!finished.queue.empty()) {
        makeCurrent(finished, finished.queue.front());
        finished.queue.pop_front();
    } else if (entry->loop) {
        entry->time = 0;
        entry->nextEvent_ = 0;
    } else {
        finished.held = std::exchange(finished.current, nullptr);
    }
}

SkeletonPose SkeletonTracks::pose() const {
    const auto isRunning = [](const Track& track) { return track.current && track.current->delay <= 0; };
    SkeletonPose pose(data_);
    // Held poses are laid down first, so that a running animation on either track covers them.
    // Among running ones, track 1 comes later and wins.
    for (const Track& track : tracks_)
        if (track.held && !isRunning(track)) pose.apply(*track.held->animation, track.held->time);
    for (const Track& track : tracks_) {
        if (!isRunning(track)) continue;
        const TrackEntry& entry = *track.current;
        pose.apply(*entry.animation, entry.time);
        // Also keeps a blend of 0 from being divided by. With a blend of 0.2 and 0.05 played, the
        // bones are a quarter of the way. Only bones blend; attachments, slot opacities and the
        // drawing order change at once.
        if (entry.played_ >= entry.blend) continue;
        for (std::size_t bone = 0; bone < entry.before_.size(); ++bone)
            pose.bones[bone] =
                entry.before_[bone].blended(pose.bones[bone], static_cast<float>(entry.played_ / entry.blend));
    }
    return pose;
}

} // namespace engine
