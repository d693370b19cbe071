#pragma once

#include <array>
#include <string>

#include "framework/FileNames.h"

enum class StorageOperation { None, Upload, Download };

enum class StorageProgressState { Idle = 1, InProgress, Failed, Completed };

/// How far a backup or a restore has got through the save files.
class MOXBackupStorageProgressData {
public:
    static constexpr std::array kFiles{
        FileName::kDivisionActive,       FileName::kActiveTeamsData, FileName::kStarPlayerData,
        FileName::kFirstRunProcess,      FileName::kDivisionData,    FileName::kTeamData,
        FileName::kTimeStamps,           FileName::kUserData,        FileName::kUserTeam,
        FileName::kActiveDailyBonusData, FileName::kActiveGoalData,  FileName::kUpsellActiveData,
    };

    static int getTotalNumberOfFiles() { return static_cast<int>(kFiles.size()); }
    /// Whether a restore goes on when the file's download fails.
    static bool isDataFileOptional(const std::string& a_strName) { return a_strName == FileName::kUpsellActiveData; }

    StorageOperation getStorageOperation() const { return m_eOperation; }
    void setStorageOperation(StorageOperation a_eOperation) { m_eOperation = a_eOperation; }
    StorageProgressState getProgressState() const { return m_eState; }
    /// `InProgress` starts again from the first file.
    void setStorageProgressState(StorageProgressState a_eState);

    /// The next file to start; empty when all have been started.
    std::string getCurrentFilesName() const;
    void incrementCurrentFilesIndex() { ++m_iCurrentFileIndex; }
    int getHandledFilesCount() const { return m_iHandledFilesCount; }
    /// The last file completes the transfer.
    void incrementHandledFilesCount();

private:
    StorageOperation m_eOperation = StorageOperation::None;
    StorageProgressState m_eState = StorageProgressState::Idle;
    int m_iCurrentFileIndex = 0;
    int m_iHandledFilesCount = 0;
};
