/*
 * Reads the chances for fielding, batting and bowling from one table and applies them to the raw
 * result of a tap. The gap between batting and bowling skill comes first and may move the result
 * one way; fielding then works on whatever that left.
 */
#include "match/delivery/ManualPlayData.h"

using namespace engine;

namespace {

// Logs a problem but still returns the chance, leaving it to the caller to decide whether to go
// on.
SkillChance parseSkillInfo(const Dictionary* a_ptrBlock, const char* a_strSkill) {
    if (!a_ptrBlock) engine::log("ERROR: Invalid input argument passed to ManualPlayData::parseSkillInfo");
    const SkillChance chance = SkillChance::read(a_ptrBlock);
    if (!chance.isValid()) engine::log("ERROR: Parsing %s Info Failed in Manual Play Data", a_strSkill);
    return chance;
}

} // namespace

std::optional<ManualPlayData> ManualPlayData::create(const Dictionary& a_table) {
    ManualPlayData data;
    data.m_fielding = parseSkillInfo(a_table.dictionary("fielding"), "Fielding");
    data.m_batting = parseSkillInfo(a_table.dictionary("batting"), "Batting");
    data.m_bowling = parseSkillInfo(a_table.dictionary("bowling"), "Bowling");
    if (data.m_bowling.isValid()) return data;
    engine::log("ERROR: ManualPlayData::create failed to create an ManualPlayData object.");
    return std::nullopt;
}

int ManualPlayData::getShotResult(int a_iBatting, int a_iBowling, float a_fFielding, int a_iRawResult) const {
    engine::log("\n - M A N U A L   P L A Y   T E S T I N G   L O G - ");
    engine::log("Batting : %d | Bowling : %d | Raw Shot Result : %i ", a_iBatting, a_iBowling, a_iRawResult);
    int result = a_iRawResult;
    // The sign picks the side: batting 70 against bowling 55 gives 15 and asks the batting chance,
    // while 55 against 70 gives -15 and asks the bowling chance. Equal skills ask neither.
    const auto advantage = static_cast<float>(a_iBatting - a_iBowling);
    if (advantage > 0 && m_batting.strikes(advantage)) {
        result = modifyShotResult(result, true);
        engine::log("Shot result increased to : %i", result);
    } else if (advantage < 0 && m_bowling.strikes(-advantage)) {
        result = modifyShotResult(result, false);
        engine::log("Shot result decreased to : %i", result);
    }
    // Has to come last, so that the fielders act on the result already raised or lowered, not on
    // the raw one.
    return m_fielding.strikes(a_fFielding) ? modifyShotResultForFielding(result) : result;
}
