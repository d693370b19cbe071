/*
 * Steps through a sequence and draws its layers at the time reached. Each update turns seconds
 * into frames, and what does not fill a whole frame stays in progress_, for drawing between frames
 * and for the next update. A listener may halt or move the animation while it hears of a frame, so
 * the update goes on only if report allows it.
 */
#include "vector_animation/VectorAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

VectorAnimation* VectorAnimation::create(const std::string& file) {
    return makeInitialised<VectorAnimation>(file);
}

bool VectorAnimation::init(const std::string& file) {
    data_ = SequenceData::load(file);
    if (!data_) return false;
    setUpdating(true);
    return true;
}

const Sequence* VectorAnimation::sequence(const std::string& name) const {
    const auto found = std::ranges::find(data_->sequences, name, &Sequence::name);
    return found == data_->sequences.end() ? nullptr : &*found;
}

bool VectorAnimation::playSequence(const std::string& name) {
    sequence_ = sequence(name);
    if (!sequence_) reportProblem("animation", name);
    start();
    return sequence_ != nullptr;
}

void VectorAnimation::clearSequence() {
    sequence_ = nullptr;
    stop();
}

void VectorAnimation::start() {
    started_ = sequence_ != nullptr;
    held_ = false;
    // Clamped to the sequence: one that runs from 10 to 14 starts at 10.
    setFrame(0);
}

void VectorAnimation::stop() {
    started_ = false;
    progress_ = 0;
}

void VectorAnimation::pauseAnimation() {
    held_ = true;
    progress_ = 0;
}

void VectorAnimation::setFrame(int frame) {
    frame_ = sequence_ ? std::clamp(frame, sequence_->start, sequence_->end) : frame;
    progress_ = 0;
    reported_ = false;
}

bool VectorAnimation::report() {
    reported_ = true;
    // A copy is called, since the listener may replace itself while it runs.
    if (const FrameListener listener = onFrame_) listener(*this, frame_);
    // setFrame clears reported_, so a listener that moved the animation gives false here.
    return isPlaying() && reported_;
}

void VectorAnimation::update(float seconds) {
    // Lets two sixtieths of a second add up to a whole frame despite rounding.
    constexpr double kWholeFrame = 1 - 1e-4;
    if (!isPlaying() || (!reported_ && !report())) return;
    progress_ += seconds * frameRate_;
    // A tenth of a second at 30 frames a second passes three frames, each reported in turn.
    while (frame_ < sequence_->end) {
        if (progress_ < kWholeFrame) return;
        progress_ = std::max(progress_ - 1, 0.0);
        ++frame_;
        if (!report()) return;
    }
    // Stopping comes first, so that a finish listener can start the animation again without being
    // undone.
    stop();
    if (const FinishListener listener = onFinish_) listener(*this, sequence_->name);
}

void VectorAnimation::draw(Renderer& renderer, const Transform& transform) {
    if (!sequence_) return;
    const double time = frame_ - sequence_->start + progress_;
    for (const Sequence::Layer& layer : sequence_->layers) {
        Placement placement;
        layer.keys.apply(time, {}, placement);
        layer.picture.draw(renderer, transform * placement.transform(), displayedColor(), placement.opacity,
                           layer.blend);
    }
}

} // namespace engine
