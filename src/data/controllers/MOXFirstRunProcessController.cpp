/*
 * Restores the progress of the guided first run when constructed, and writes it back at every
 * later step. The state and the bonus flag share one small file, so either change saves both. The
 * music setting follows the state: it is switched off at start-up until a team has been selected.
 */
#include "data/controllers/MOXFirstRunProcessController.h"

#include "data/records/RecordFields.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kStateKey = "state";
constexpr const char* kBonusCollectedKey = "bonus_collected";

// Ended lies far above the other values, so it is tested apart from the range. 0 and 11 are both
// refused, while 1 to 10 pass.
bool isKnown(FirstRunState a_eState) {
    return a_eState == FirstRunState::Ended ||
           (a_eState >= FirstRunState::Started && a_eState <= FirstRunState::SecondDivisionStarted);
}

} // namespace

MOXFirstRunProcessController::MOXFirstRunProcessController() {
    if (doesFileExist(FileName::kFirstRunProcess, true, true)) {
        const Dictionary* saved = parseJSONFileAsDict(FileName::kFirstRunProcess, FileName::kFirstRunProcess);
        const FieldReader reader(saved);
        const auto state = static_cast<FirstRunState>(reader.number(kStateKey, static_cast<int>(m_eState)));
        // A file that cannot be parsed or holds an unknown state is set aside, and the members
        // keep their defaults: the run starts over with no bonus collected.
        if (saved && isKnown(state)) {
            m_eState = state;
            m_bFirstBonusCollected = reader.flag(kBonusCollectedKey);
        } else {
            setDamagedSaveAside(FileName::kFirstRunProcess);
        }
    }
    // This runs after loading and also without a file, so a new player starts in silence as well.
    if (m_eState < FirstRunState::TeamSelected) settings().setFlag(SettingKey::kIsMusic, false);
}

void MOXFirstRunProcessController::userTeamSelected() {
    settings().setFlag(SettingKey::kIsMusic, true);
    enter(FirstRunState::TeamSelected);
}

void MOXFirstRunProcessController::firstRewardCollected() {
    // The state stays as it is, because the bonus is independent of the step reached.
    m_bFirstBonusCollected = true;
    saveFirstRunProcess();
}

void MOXFirstRunProcessController::enter(FirstRunState a_eState) {
    m_eState = a_eState;
    saveFirstRunProcess();
}

bool MOXFirstRunProcessController::saveFirstRunProcess() const {
    FieldWriter writer;
    writer.field(kStateKey, static_cast<int>(m_eState)).field(kBonusCollectedKey, m_bFirstBonusCollected);
    return saveAsJson(writer.dictionary(), FileName::kFirstRunProcess);
}
