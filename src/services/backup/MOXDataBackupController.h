#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "services/Lifetime.h"
#include "services/backup/MOXBackupStorageProgressData.h"

enum class TransferResult;

/// Backs the save files up to the cloud and restores them. Each user has two slots: a backup fills the spare one and
/// only then names it the stable one, so the last good backup survives any failure.
class MOXDataBackupController {
public:
    /// Signs in. The callback runs when the account has a backup that this installation should be offered.
    void initializeDataBackupController(std::function<void()> a_restorePromptCallback);

    /// False, with nothing touched, when it cannot start now. Progress is announced by `EventName::kUpdateFilesLoader`.
    bool startBackupRoutine();
    bool startRestoreRoutine();
    void restoreDataCancelled();

    const std::string& getFirebaseUserID() const { return m_strUserId; }
    const MOXBackupStorageProgressData* getStorageProgressModel() const { return &m_progress; }

private:
    template <class Handler>
    auto whilePending(Handler a_handler) {
        return m_pendingAnswers.guard(std::bind_front(a_handler, this));
    }

    void onAuthCallback(const std::string& a_strUserId, bool a_bSuccess);
    void onReceivedStableVersoinCallback(std::optional<int> a_version, bool a_bSuccess);
    void offerRestore();
    void beginTransfer(StorageOperation a_eOperation);
    void transferNextFile();
    /// After each file: starts another, or when the transfer has completed or failed, its last step.
    void continueTransfer(void (MOXDataBackupController::*a_onLastFile)());
    void endTransfer();

    bool moveSavesToUploadCopies();
    void uploadNextFile(const std::string& a_strName);
    void onFileUploadedCallback(const std::string& a_strName, TransferResult a_eResult);
    void onAllFilesUploadedCallback();
    void finishBackup(bool a_bCommitted);

    void downloadNextFile(const std::string& a_strName);
    void onFileDownloadedCallback(const std::string& a_strName, TransferResult a_eResult);
    void onAllFilesDownloadedCallback();

    std::string m_strUserId;
    std::optional<int> m_stableVersion;
    std::optional<int> m_nextVersion;
    std::function<void()> m_restorePromptCallback;
    MOXBackupStorageProgressData m_progress;
    std::set<std::string> m_filesToUpload;
    std::set<std::string> m_downloadedFiles;
    std::string m_strFailedFile;
    engine::Timers m_timers;
    Lifetime m_lifetime;
    Lifetime m_pendingAnswers; ///< Cancelled when a transfer ends or the user changes.
};
