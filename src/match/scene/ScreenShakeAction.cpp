#include "match/scene/ScreenShakeAction.h"

using namespace engine;

namespace {

double fgRangeRand(double a_fLow, double a_fHigh) {
    return a_fLow + engine::random().unit() * (a_fHigh - a_fLow);
}

} // namespace

Action ScreenShakeAction::actionWithDuration(float a_fDuration, float a_fStrength) {
    const auto start = [a_fStrength](Action::Run& a_run) -> Action::Step {
        return [a_fStrength, &node = a_run.node, home = a_run.node.position()](float a_fProgress) {
            const Vec2 jolt{fgRangeRand(-a_fStrength, a_fStrength), fgRangeRand(-a_fStrength, a_fStrength)};
            node.setPosition(a_fProgress < 1 ? home + jolt : home);
        };
    };
    return {.duration = a_fDuration, .start = start};
}
