#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "services/Lifetime.h"
#include "services/backup/MOXBackupStorageProgressData.h"

enum class TransferResult;
struct UploadCopies;

/// Backs the save files up to the cloud and restores them. Each user has two slots: a backup fills the spare one and
/// only then names it the stable one, so the last good backup survives any failure.
class MOXDataBackupController {
public:
    /// Sent when the player turns the offer down, wherever it was made.
    static constexpr const char* kOfferDeclinedEvent = "restore_offer_declined";

    /// Signs in. The callback runs when the account has a backup that this installation should be offered.
    void initializeDataBackupController(std::function<void()> a_restorePromptCallback);

    /// No backup starts while the account's own is on offer: it would replace a career that the player may yet want.
    /// The offer stands, from launch to launch, until it is declined or the restore succeeds.
    /// False, with nothing touched, when it cannot start now. Progress is announced by `EventName::kUpdateFilesLoader`.
    /// A backup first copies the saves, in turn among them, and only then begins to upload, on a later frame: should
    /// a save fail to be copied or written, it goes no further, and its progress model tells of the failure.
    bool startBackupRoutine();
    bool startRestoreRoutine();
    void restoreDataCancelled() { withdrawOffer(); }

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
    void withdrawOffer();
    void beginTransfer(StorageOperation a_eOperation);
    void transferNextFile();
    /// After each file: starts another, or when the transfer has completed or failed, its last step.
    void continueTransfer(void (MOXDataBackupController::*a_onLastFile)());
    void endTransfer();

    bool isBusy() const { return m_bMovingSaves || m_progress.getStorageOperation() != StorageOperation::None; }
    void onSavesMoved(const UploadCopies& a_copies);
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
    /// The slot that the transfer under way writes or reads.
    int m_iTransferVersion = 0;
    bool m_bOfferStands = false;
    /// A backup's start, waiting for its copies of the saves.
    bool m_bMovingSaves = false;
    std::function<void()> m_restorePromptCallback;
    MOXBackupStorageProgressData m_progress;
    std::set<std::string> m_filesToUpload;
    std::set<std::string> m_downloadedFiles;
    std::string m_strFailedFile;
    engine::Subscription m_declineListener;
    engine::Timers m_timers;
    Lifetime m_lifetime;
    Lifetime m_pendingAnswers; ///< Cancelled when a transfer ends or the user changes.
};
