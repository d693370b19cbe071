/*
 * Moves a transfer through its states; `InProgress` resets both counters, and an ended transfer
 * makes them invalid.
 */
#include "services/backup/MOXBackupStorageProgressData.h"

namespace {

constexpr int kInvalid = -1;

} // namespace

void MOXBackupStorageProgressData::setStorageProgressState(StorageProgressState a_eState) {
    m_eState = a_eState;
    if (a_eState == StorageProgressState::Idle) return;
    m_iCurrentFileIndex = m_iHandledFilesCount = a_eState == StorageProgressState::InProgress ? 0 : kInvalid;
}

std::string MOXBackupStorageProgressData::getCurrentFilesName() const {
    return m_iCurrentFileIndex >= 0 && m_iCurrentFileIndex < getTotalNumberOfFiles() ? kFiles[m_iCurrentFileIndex] : "";
}

void MOXBackupStorageProgressData::incrementHandledFilesCount() {
    // Completing also sets the count to -1, so progress must be read before the last file is
    // counted.
    if (++m_iHandledFilesCount == getTotalNumberOfFiles()) setStorageProgressState(StorageProgressState::Completed);
}
