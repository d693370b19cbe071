/*
 * Builds a timed action that moves a node at random on each step and puts it back at the end. Each
 * start records the node's position afresh, and the step and the stop handler both work from that
 * record.
 */
#include "match/scene/ScreenShakeAction.h"

using namespace engine;

namespace {

double fgRangeRand(double a_fLow, double a_fHigh) {
    return a_fLow + engine::random().unit() * (a_fHigh - a_fLow);
}

} // namespace

Action ScreenShakeAction::actionWithDuration(float a_fDuration, float a_fStrength) {
    return actionWithDuration(a_fDuration, a_fStrength, a_fStrength);
}

Action ScreenShakeAction::actionWithDuration(float a_fDuration, float a_fStrengthX, float a_fStrengthY) {
    const auto start = [a_fStrengthX, a_fStrengthY](Action::Run& a_run) -> Action::Step {
        Node& node = a_run.node;
        const Vec2 home = node.position();
        // The step and the stop handler are separate closures, so they share this flag through a
        // pointer. The step clears it once progress reaches 1; a stop after that leaves the node
        // alone, while an earlier one sends it home.
        const auto shaking = std::make_shared<bool>(true);
        a_run.onStop = [previous = std::move(a_run.onStop), &node, home, shaking] {
            if (previous) previous();
            if (*shaking) node.setPosition(home);
        };
        return [a_fStrengthX, a_fStrengthY, &node, home, shaking](float a_fProgress) {
            *shaking = a_fProgress < 1;
            const Vec2 jolt{fgRangeRand(-a_fStrengthX, a_fStrengthX), fgRangeRand(-a_fStrengthY, a_fStrengthY)};
            node.setPosition(*shaking ? jolt : home);
        };
    };
    return {.duration = a_fDuration, .start = start};
}
