/*
 * Moves a ball's result up or down a fixed ladder of outcomes, and settles by a random draw
 * whether skill takes effect. A result missing from the ladder is logged and comes back as
 * kInvalidShotResult. SkillChance turns points into a percentage, which strikes then sets against
 * the draw.
 */
#include "match/delivery/ShotOutcomes.h"

#include "match/MatchEvents.h"
#include "match/MatchTypes.h"

using namespace engine;

namespace {

struct Steps {
    int m_iResult;
    int m_iUp;
    int m_iDown;
    int m_iFielded;
};

constexpr Steps kSteps[] = {
    {kWicket, 0, kWicket, kWicket}, {0, 0, 0, 0}, {1, 2, 0, 0}, {2, 3, 1, 1}, {3, 4, 2, 2}, {4, 6, 3, 3}, {6, 6, 4, 6},
};

int step(int a_iResult, int Steps::*a_ptrColumn) {
    for (const Steps& steps : kSteps)
        if (steps.m_iResult == a_iResult) return steps.*a_ptrColumn;
    engine::log("ERROR: Invalid Basic Shot Score (%d) passed to modifyShotResult in ManualPlayData", a_iResult);
    return kInvalidShotResult;
}

} // namespace

SkillChance SkillChance::read(const Dictionary* a_ptrBlock) {
    if (!a_ptrBlock) return {};
    const auto value = [&](const char* a_strKey) { return static_cast<float>(a_ptrBlock->number(a_strKey, -1)); };
    return {value("multiplier"), value("ceiling"), value("floor")};
}

int SkillChance::percentFor(float a_fPoints) const {
    // With multiplier 2, floor 5 and ceiling 50, 2 points make 4, under the floor, so 0; 10 points
    // make 20; 40 points make 80, cut to 50.
    const float chance = a_fPoints * m_fMultiplier;
    return chance < m_fFloor ? 0 : static_cast<int>(std::min(chance, m_fCeiling));
}

bool SkillChance::strikes(float a_fPoints) const {
    const int draw = engine::random().below(100);
    return draw > 0 && draw <= percentFor(a_fPoints);
}

int modifyShotResult(int a_iResult, bool a_bUp) {
    return step(a_iResult, a_bUp ? &Steps::m_iUp : &Steps::m_iDown);
}

int modifyShotResultForFielding(int a_iResult) {
    return step(a_iResult, &Steps::m_iFielded);
}

void announceRawResult(int a_iResult) {
    events().dispatch(MatchEvent::kSaveRawRun, String::create(std::to_string(a_iResult)));
}
