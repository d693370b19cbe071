#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "vector_animation/SequenceData.h"

namespace engine {

/// Plays named sequences of frames on a stage whose top left corner is the node's position. It reports every frame
/// whatever the rate, and draws between frames.
class VectorAnimation : public Node {
public:
    using FrameListener = std::function<void(VectorAnimation&, int frame)>;
    using FinishListener = std::function<void(VectorAnimation&, const std::string& sequence)>;

    static constexpr float kNormalFrameRate = 30;

    /// Null, with a log line, when the file is missing or damaged.
    static VectorAnimation* create(const std::string& file);
    bool init(const std::string& file);

    /// Null for an unknown name.
    const Sequence* sequence(const std::string& name) const;
    /// Goes to the first frame of a sequence and plays it once. An unknown name is reported as a problem and gives
    /// false. The first frame is reported at the next update, never inline.
    bool playSequence(const std::string& name);
    /// Without a sequence nothing plays or shows.
    void clearSequence();
    /// Plays the sequence from its first frame.
    void start();
    /// Halts on the present frame; only starting again moves it.
    void stop();
    /// Halts exactly on the present frame, even from inside the frame listener.
    void pauseAnimation();
    void resumeAnimation() { held_ = false; }
    bool isPlaying() const { return started_ && !held_; }

    /// Counted from the start of the file.
    int frame() const { return frame_; }
    /// Kept within the sequence, if there is one.
    void setFrame(int frame);
    void setFrameRate(float framesPerSecond) { frameRate_ = framesPerSecond; }

    /// The listeners may call anything here, and may replace themselves.
    void setFrameListener(FrameListener listener) { onFrame_ = std::move(listener); }
    /// Called after the last frame has been reported.
    void setFinishListener(FinishListener listener) { onFinish_ = std::move(listener); }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    /// Reports the present frame. False when the listener has halted or moved the animation.
    bool report();

    std::shared_ptr<const SequenceData> data_;
    const Sequence* sequence_ = nullptr;
    FrameListener onFrame_;
    FinishListener onFinish_;
    float frameRate_ = kNormalFrameRate;
    int frame_ = 0;
    /// How far past `frame_` it is, in frames.
    double progress_ = 0;
    bool reported_ = false;
    bool started_ = false;
    bool held_ = false;
};

} // namespace engine
