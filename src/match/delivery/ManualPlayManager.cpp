/*
 * Loads the manual play table once and turns a tap's raw result into the final one, adding the
 * coach levels to the skills before ManualPlayData decides.
 */
#include "match/delivery/ManualPlayManager.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "match/MOXMatchController.h"

using namespace engine;

namespace {

Dictionary* parseManualPlayJSON(const char* a_strFile) {
    const std::string text = getDataFromJson(a_strFile);
    if (text.empty())
        engine::log("ERROR: ManualPlayManager::parseManualPlayJSON failed to get the data from the file %s.",
                    a_strFile);
    return convertJsonStringToDictionary(text);
}

} // namespace

ManualPlayManager::ManualPlayManager() : ManualPlayManager(parseManualPlayJSON(FileName::kManualPlayData)) {}

// After a null or refused table the object still exists, with `m_data` empty.
ManualPlayManager::ManualPlayManager(const Dictionary* a_ptrTable) {
    if (a_ptrTable)
        m_data = ManualPlayData::create(*a_ptrTable);
    else
        engine::log("ERROR: Invalid input argument passed to ManualPlayManager::initialize");
}

int ManualPlayManager::getShotResult(int a_iBatting, int a_iBowling, int a_iRawResult) const {
    // Comes before the early returns, so the raw result is announced even when it is then replaced
    // or passed through.
    announceRawResult(a_iRawResult);
    // Checked before the tutorial, so without data a tutorial ball gives 0 as well.
    if (!m_data) return 0;
    if (MOXMatchController::getInstance()->getIsTutorialMode()) return a_iRawResult;
    // Coach levels shift the gap: batting 60 with coach 3 against bowling 58 with coach 1 compares
    // 63 with 59, a gap of 4 instead of 2.
    return m_data->getShotResult(a_iBatting + m_conditions.m_iBattingCoachLevel,
                                 a_iBowling + m_conditions.m_iBowlingCoachLevel, m_conditions.m_fAverageFieldingSkill,
                                 a_iRawResult);
}
