/*
 * Keeps a marker of how far a change of season has got, and acts on it at start-up so that a
 * change cut short ends in a consistent state. The marker is stored as a name and read back as a
 * `RecoveryState`, which picks the repair. The two set-aside functions serve damaged saves
 * instead, and both leave the marker at `Valid`.
 */
#include "shell/SaveRecovery.h"

#include "data/controllers/FirstRunState.h"
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "economy/rewards/WheelSpin.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"

using namespace engine;

namespace {

/// By `RecoveryState`.
constexpr std::array<std::string_view, 7> kStateNames{
    "valid_data_state",    "static_division_data_saved", "static_team_data_saved", "user_data_saved",
    "active_data_deleted", "setting_up_division",        "recruitment_data_saved"};

constexpr std::array kSeasonFiles{FileName::kDivisionActive, FileName::kActiveTeamsData, FileName::kUserTeam,
                                  FileName::kPartialMatchData, FileName::kMatchRewards};

// The season's files are not repeated here, because `setCareerAside` moves them through
// `setSeasonAside`.
constexpr std::array kCareerFiles{FileName::kFirstRunProcess,
                                  FileName::kStarPlayerData,
                                  FileName::kActiveGoalData,
                                  FileName::kUpsellActiveData,
                                  FileName::kActiveDailyBonusData,
                                  FileName::kPostDivisionData,
                                  FileName::kDivisionData,
                                  FileName::kTeamData,
                                  FileName::kUserData};

} // namespace

RecoveryState storedRecoveryState() {
    // The position in the table is the value of the enum, so both must keep the same order:
    // "user_data_saved" stands at index 3 and gives `UserDataSaved`.
    const auto* found = std::ranges::find(kStateNames, savedSetting(SettingKey::kRecoveryState));
    return found == kStateNames.end() ? RecoveryState::Valid : static_cast<RecoveryState>(found - kStateNames.begin());
}

void storeRecoveryState(RecoveryState a_eState) {
    saveSetting(SettingKey::kRecoveryState, std::string(kStateNames[static_cast<std::size_t>(a_eState)]));
}

void recoverFromInconsistentState(MOXFirstRunProcessController& a_firstRun) {
    switch (storedRecoveryState()) {
        case RecoveryState::Valid:
        case RecoveryState::StaticDivisionDataSaved:
        case RecoveryState::StaticTeamDataSaved: return;
        // The user's data already belongs to the new state, so the change is carried forward: the
        // old season goes, and the next case does the rest.
        case RecoveryState::UserDataSaved: MOXActiveGameDataController::deleteAllActiveData(); [[fallthrough]];
        case RecoveryState::ActiveDataDeleted:
            if (a_firstRun.getFirstRunState() == FirstRunState::FirstFinalPlayed) a_firstRun.firstDivisionEnded();
            return storeRecoveryState(RecoveryState::Valid);
        case RecoveryState::SettingUpDivision:
            // A half-built season is thrown away. The marker steps back to `ActiveDataDeleted`
            // rather than `Valid`, so the change still counts as unfinished.
            MOXActiveGameDataController::deleteAllActiveData();
            return storeRecoveryState(RecoveryState::ActiveDataDeleted);
        case RecoveryState::RecruitmentDataSaved:
            deleteFileAtWritablePath(FileName::kPostDivisionData, true);
            return storeRecoveryState(RecoveryState::ActiveDataDeleted);
    }
}

void setSeasonAside() {
    // The moves and the marker share one transaction, so that they change together.
    SaveTransaction transaction;
    for (const char* name : kSeasonFiles) setDamagedSaveAside(name);
    storeRecoveryState(RecoveryState::Valid);
}

void setCareerAside() {
    SaveTransaction transaction;
    setSeasonAside();
    for (const char* name : kCareerFiles) setDamagedSaveAside(name);
    forgetWheelSpinSeasons();
}
