#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// A change to a node over time. An action is a plain value: copy it, nest it, and run it on any number of nodes.
struct Action {
    /// One run of an action. `stopped` turns true when the run is stopped, also from inside a callback.
    struct Run {
        Node& node;
        bool stopped = false;
        /// Called when the run is stopped before its end, not when it ends by itself. Actions nested in one another
        /// share their run: add to what is there.
        std::function<void()> onStop;
    };
    /// Brings the node to a progress, which is 1 on the last call; easing may overshoot 0 and 1 on the way.
    using Step = std::function<void(float progress)>;

    float duration = 0;
    std::function<Step(Run&)> start;
    bool loops = false;
};

/// Makers of actions. Angles are degrees clockwise, opacity runs from 0 to 255.
namespace act {

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// By the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Reports the values from `from` to exactly `to`.
Action tween(float seconds, double from, double to, std::function<void(double)> report);

/// One after another. A `forever` may come last.
Action sequence(std::vector<Action> actions);
/// All at once, for as long as the longest.
Action together(std::vector<Action> actions);
Action forever(Action action);

/// Progress to the power `rate`, so that rate 1 is constant speed.
Action easeIn(Action action, float rate = 2);
/// Progress to the power 1 / `rate`.
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticIn(Action action, float period = 0.3F);
/// Any curve that leads from 0 to 1.
Action ease(Action action, std::function<float(float)> curve);

} // namespace act
} // namespace engine
