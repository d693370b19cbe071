/*
 * Builds actions out of closures in two stages: `start` looks at the node when a run begins and
 * returns a `Step`, which is then called with rising progress. What changes during a run lives in
 * that `Step`, so one `Action` can be run many times. `timed` makes the simple actions, while
 * `sequence`, `together` and `ease` wrap the `start` of others and pass a converted progress on.
 * They all rely on one rule: a progress of exactly 1 means the end, and nothing else does.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

using Run = Action::Run;
using Step = Action::Step;

// With this value `backIn` dips to about -0.1, near `t` = 0.42, before it climbs to 1.
constexpr float kOvershoot = 1.70158F;

/// `start` looks at the node when the action begins, and gives what each step does to it.
Action timed(float seconds, const auto& start) {
    // A negative time counts as 0. `start` is copied into the closure and called once for each
    // run, so that each run begins from the node as it is then.
    return {std::max(seconds, 0.0F), [start](Run& run) -> Step {
                return [&node = run.node, step = start(run.node)](float progress) mutable { step(node, progress); };
            }};
}

// The effect happens at each step, whatever the progress, so it must be stepped just once.
// `sequence` sees to that, and `together` wraps actions without duration in one.
Action instant(std::function<void(Node&)> effect) {
    return timed(0, [effect = std::move(effect)](Node&) { return [effect](Node& node, float) { effect(node); }; });
}

int mix(int from, int to, float t) {
    // Clamped because an easing may pass either end: from 200 to 255, a `t` of 1.2 would give 266.
    return std::clamp(static_cast<int>(std::lround(from + (to - from) * static_cast<double>(t))), 0, 255);
}

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float elasticIn(float t, float period) {
    // Exactly 1 in theory at `t` = 1, where the sine is -1. At `t` = 0 the power has shrunk the
    // swing to at most 1/1024. `period` must not be 0.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi_v<float> / period);
}

/// A curve that eases in and out, from one that eases in.
std::function<float(float)> bothEnds(auto in) {
    // The second half is the first turned round, and they meet at 0.5. With a square as `in`, 0.25
    // gives 0.125 and 0.75 gives 0.875.
    return [in](float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

/// Where a sequence has got to.
struct SequenceStep {
    void operator()(float progress) {
        const float time = progress * duration;
        // One call may finish several parts. With parts of 1 and 2 seconds, a progress of 0.5 is
        // 1.5 seconds: the first part gets its 1, the second starts and gets 0.25. A callback in a
        // part may stop the run, so that is checked before each.
        while (index < actions->size() && !run.stopped) {
            const Action& action = (*actions)[index];
            const bool last = index + 1 == actions->size();
            // A part is started only once those before it have ended, so that a `moveTo` sets out
            // from where the last move led.
            if (!step) step = action.start(run);
            // Only a progress of exactly 1 ends the last part: easing may pass 1 and come back.
            if (progress != 1 && (last || time < begun + action.duration)) {
                // A part without duration has no progress to give and would divide by zero; it
                // waits for its single call with 1. After an easing turns back, the progress here
                // can be negative, but finished parts are not reopened.
                if (action.duration > 0) step((time - begun) / action.duration);
                return;
            }
            begun += action.duration;
            ++index;
            // Empties `step` before the call, so that the part gets its 1 once and the next turn
            // starts the part that follows.
            std::exchange(step, nullptr)(1);
        }
    }

    // Held by reference, so the run must outlive its steps.
    Run& run;
    // Shared by all runs of the sequence and never changed; the members below are one run's own.
    std::shared_ptr<const std::vector<Action>> actions;
    float duration;
    std::size_t index = 0;
    float begun = 0;
    Step step{};
};

} // namespace

Action delay(float seconds) {
    return timed(seconds, [](Node&) { return [](Node&, float) {}; });
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) {
        if (function) function();
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position) {
    return timed(seconds, [position](Node& start) {
        return [from = start.position(), position](Node& node, float t) {
            // `std::lerp` gives exactly `position` at 1, so rounding leaves no remainder.
            node.setPosition(std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t));
        };
    });
}

Action moveBy(float seconds, Vec2 offset) {
    // By increments, so that several moves of one node add up.
    return timed(seconds, [offset](Node&) {
        return [offset, done = 0.0F](Node& node, float t) mutable {
            // Each step adds the share since the last one: 0.25 and then 0.75 add a quarter and a
            // half of `offset`. If an easing goes back, the difference is negative and takes the
            // excess away again.
            node.setPosition(node.position() + offset * (t - std::exchange(done, t)));
        };
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& start) {
        return [=, from = Vec2{start.scaleX(), start.scaleY()}](Node& node, float t) {
            node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [degrees](Node& start) {
        // `std::remainder` gives -180 to 180. From 350 to 10 the difference of -340 becomes 20, so
        // the node turns from -10, which looks the same as 350, up to exactly 10.
        return [degrees, turn = std::remainder(degrees - start.rotation(), 360.0F)](Node& node, float t) {
            node.setRotation(degrees - turn * (1 - t));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, [degrees](Node& start) {
        // Set from the starting angle, so unlike with `moveBy`, two of these at once overwrite
        // each other.
        return [degrees, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return timed(seconds, [opacity](Node& start) {
        return [opacity, from = start.opacity()](Node& node, float t) { node.setOpacity(mix(from, opacity, t)); };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tween(float seconds, double from, double to, std::function<void(double)> report) {
    return timed(seconds, [=, report = std::move(report)](Node&) {
        return [=](Node&, float t) { report(std::lerp(from, to, static_cast<double>(t))); };
    });
}

Action sequence(std::vector<Action> actions) {
    // `SequenceStep` calls each `start` without asking, so actions that have none are taken out
    // here.
    std::erase_if(actions, [](const Action& action) { return !action.start; });
    float duration = 0;
    for (Action& action : actions) {
        // A loop has no end to wait for, so it is replaced by an instant that hands it to the node
        // as a run of its own. It adds no time to the sequence.
        if (action.loops) action = instant([endless = action](Node& node) { node.run(endless); });
        duration += action.duration;
    }
    const auto shared = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [shared, duration](Run& run) -> Step { return SequenceStep{run, shared, duration}; }};
}

Action together(std::vector<Action> actions) {
    float duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration);
    // All parts get the same progress, so shorter ones are filled up with a delay: 1 second beside
    // 3 becomes a sequence that ends its first part at a progress of 1/3. Actions without duration
    // are wrapped even when all are, so that they take effect once and not at each step.
    for (Action& action : actions)
        if (action.duration < duration || action.duration == 0)
            action = sequence({action, delay(duration - action.duration)});
    return {duration, [actions = std::move(actions)](Run& run) -> Step {
                std::vector<Step> steps;
                for (const Action& action : actions) steps.push_back(action.start(run));
                // A callback in one action may stop the run, and the remaining ones must then not
                // touch the node.
                return [&run, steps = std::move(steps)](float progress) {
                    for (const Step& step : steps)
                        if (!run.stopped) step(progress);
                };
            }};
}

Action forever(Action action) {
    // Sets only the mark; the repeating is up to whatever runs the action.
    action.loops = true;
    return action;
}

Action ease(Action action, std::function<float(float)> curve) {
    if (!action.start) return action;
    action.start = [start = std::move(action.start), curve = std::move(curve)](Run& run) -> Step {
        return [step = start(run), curve](float progress) {
            // The end bypasses the curve, which therefore need not give exactly 1 there. Below,
            // negative progress, as from an easing around this one, counts as 0, since `std::pow`
            // has no real result for a negative base and a broken power.
            if (progress >= 1) return step(1);
            // A curve may touch 1 before its end, which must not read as the end.
            const float eased = curve(std::max(progress, 0.0F));
            // A 1 passed on early would make a sequence finish all its parts. The nearest smaller
            // `float` looks the same and avoids that; values above 1 pass unchanged.
            step(eased == 1 ? std::nextafter(1.0F, 0.0F) : eased);
        };
    };
    return action;
}

Action easeIn(Action action, float rate) {
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate) {
    // The inverse power is fast at first: with rate 2, a progress of 0.25 gives 0.5. `rate` must
    // not be 0.
    return easeIn(std::move(action), 1 / rate);
}

Action easeInOut(Action action, float rate) {
    return ease(std::move(action), bothEnds([rate](float t) { return std::pow(t, rate); }));
}

Action easeBackOut(Action action) {
    // `backIn` turned round: it rises to about 1.1 near `t` = 0.58 and settles back to 1.
    return ease(std::move(action), [](float t) { return 1 - backIn(1 - t, kOvershoot); });
}

Action easeBackInOut(Action action) {
    // `bothEnds` halves the height of the curve, so the larger overshoot keeps the dip at about
    // 0.1.
    return ease(std::move(action), bothEnds([](float t) { return backIn(t, kOvershoot * 1.5F); }));
}

Action easeElasticIn(Action action, float period) {
    return ease(std::move(action), [period](float t) { return elasticIn(t, period); });
}

} // namespace engine::act
