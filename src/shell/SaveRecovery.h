#pragma once

#include <string>

class MOXFirstRunProcessController;

/// The last completed step of a change of season, kept in the settings store.
enum class RecoveryState {
    Valid,
    StaticDivisionDataSaved,
    StaticTeamDataSaved,
    UserDataSaved,
    ActiveDataDeleted,
    SettingUpDivision,
    RecruitmentDataSaved,
};

/// An unknown text reads as `Valid`.
RecoveryState storedRecoveryState();
/// Inside a save transaction, it changes together with the files.
void storeRecoveryState(RecoveryState a_eState);

/// Finishes or undoes the change of season that the last run left half done. It must run before any save is read.
/// Only a season's end stopped at one of the two static steps is left standing: it skips them when it runs again.
void recoverFromInconsistentState(MOXFirstRunProcessController& a_firstRun);

/// Each keeps the files under another name, so that the next load does without them.
void setSeasonAside();
void setCareerAside();
