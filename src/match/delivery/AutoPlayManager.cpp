/*
 * Draws a ball's result from AutoPlayData, with coach levels added to both skills, and then gives
 * the fielders their chance to change it.
 */
#include "match/delivery/AutoPlayManager.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/MatchTypes.h"

using namespace engine;

AutoPlayManager::AutoPlayManager() : AutoPlayManager(parseJSONFileAsDict(FileName::kAutoPlayData)) {}

AutoPlayManager::AutoPlayManager(const Dictionary* a_ptrTable) {
    if (a_ptrTable)
        m_data = AutoPlayData::create(*a_ptrTable);
    else
        engine::log("ERROR: Invalid input argument passed to AutoPlayManager::initialize");
}

int AutoPlayManager::getShotResult(int a_iBatting, int a_iBowling) const {
    // Without data the ball is a dot, and no raw result is announced.
    if (!m_data) return 0;
    // The sums may pass the end of the table, as AutoPlayData clamps them.
    int result = m_data->getShotResult(a_iBatting + m_conditions.m_iBattingCoachLevel,
                                       a_iBowling + m_conditions.m_iBowlingCoachLevel);
    if (!isValidBallResult(result)) {
        engine::log("ERROR: Invalid Basic Shot Score (%d) passed to AutoPlayManager::modifyShotResultForFielding",
                    result);
        result = 0;
    }
    // Announced before the fielders' chance, so what is announced can differ from what is
    // returned.
    announceRawResult(result);
    const SkillChance fielding{m_data->getFieldingMultiplier(), m_data->getFieldingCeiling(),
                               m_data->getFieldingFloor()};
    return fielding.strikes(m_conditions.m_fAverageFieldingSkill) ? modifyShotResultForFielding(result) : result;
}
