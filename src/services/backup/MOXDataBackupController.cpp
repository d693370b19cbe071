/*
 * Copies the saves to the player's cloud account and back, using two slots numbered 0 and 1, of
 * which the account's stable version names the valid one. Signing in fetches that version, and the
 * answer resumes an unfinished backup, offers a restore or does nothing. Both directions share one
 * path: `beginTransfer` starts files on a timer, each answer goes through `continueTransfer`, and
 * `endTransfer` closes the operation. Flags in the settings carry an unfinished backup or an
 * unanswered offer over to the next launch.
 */
#include "services/backup/MOXDataBackupController.h"

#include "framework/EventNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/RestoredSaves.h"
#include "services/cloud/Firebase.h"

using namespace engine;

namespace {

constexpr const char* kNextFileTimer = "next file";
constexpr float kOfferDelay = 2;
constexpr float kStepDelay = 0.5F;
/// The first transfers start this far apart; after them, each one that ends starts the next.
constexpr float kStartInterval = 1;
constexpr int kParallelTransfers = 4;

KZ::Firebase& firebase() {
    return *KZ::Firebase::getInstance();
}

void setFlag(const char* a_strKey, bool a_bValue) {
    settings().setFlag(a_strKey, a_bValue);
    settings().flush();
}

} // namespace

void MOXDataBackupController::initializeDataBackupController(std::function<void()> a_restorePromptCallback) {
    m_restorePromptCallback = std::move(a_restorePromptCallback);
    m_declineListener = events().listen(kOfferDeclinedEvent, [this] { restoreDataCancelled(); });
    // The callback is set before authentication is asked for, so that even an immediate answer
    // finds it.
    firebase().setOnUserAuthenticatedCallback(
        m_lifetime.guard(std::bind_front(&MOXDataBackupController::onAuthCallback, this)));
    firebase().authenticateUser();
}

void MOXDataBackupController::onAuthCallback(const std::string& a_strUserId, bool a_bSuccess) {
    // Nothing that was known or begun for the previous user holds for this one.
    m_timers.cancelAll();
    if (m_progress.getStorageOperation() != StorageOperation::None) {
        if (m_progress.getStorageOperation() == StorageOperation::Upload)
            eventLogger().logBackupFinishedEvent(m_strUserId, false, m_strFailedFile);
        // The state must be `Failed` before `endTransfer` sends its event, because the loading
        // screen reads it there; still `InProgress`, it would only redraw its bar and stay open.
        m_progress.setStorageProgressState(StorageProgressState::Failed);
        endTransfer();
    }
    // This has to come before the version is requested below, since that request waits for its
    // answer in the same way and would be cancelled too.
    m_pendingAnswers.cancelPending();
    // `onSavesMoved` would have cleared this, but its call has just been cancelled.
    m_bMovingSaves = false;
    m_stableVersion.reset();
    m_nextVersion.reset();
    m_bOfferStands = false;

    m_strUserId = a_bSuccess ? a_strUserId : "";
    if (a_bSuccess) {
        firebase().requestStableVersion(whilePending(&MOXDataBackupController::onReceivedStableVersoinCallback));
    } else {
        engine::log("MOXDataBackupController::onAuthCallback : Login Failed.");
    }
}

void MOXDataBackupController::onReceivedStableVersoinCallback(std::optional<int> a_version, bool a_bSuccess) {
    // Both versions stay unset, so backups and restores are refused until another sign-in. The
    // previous user's id is not replaced either, so a new user still gets the offer next time.
    if (!a_bSuccess) {
        engine::log("MOXDataBackupController::onReceivedStableVersoinCallback : status failed");
        return;
    }
    m_stableVersion = a_version;
    // Picks the slot that is not in use: 0 gives 1 and 1 gives 0. An account without a backup
    // starts with slot 0.
    m_nextVersion = a_version ? 1 - *a_version : 0;

    // Another user's unfinished backup would replace this one's career, and their offer is not this one's.
    const bool sameUser = settings().text(SettingKey::kPrevUserId) == m_strUserId;
    if (!sameUser) {
        settings().setFlag(SettingKey::kBackupInProgress, false);
        settings().setFlag(SettingKey::kRestoreInProgress, false);
    }

    if (!a_version) {
        engine::log("MOXDataBackupController::onReceivedStableVersoinCallback : version is null");
    } else if (settings().flag(SettingKey::kBackupInProgress)) {
        // A backup cut off earlier starts over with fresh copies and the first file. It is checked
        // before the restore flag, so it wins when both are set.
        startBackupRoutine();
    } else if (settings().flag(SettingKey::kRestoreInProgress) || !sameUser) {
        offerRestore();
    }
    // Stored only now, because `sameUser` above compares against the old value. The flush also
    // writes the flags changed above and in `offerRestore`.
    settings().setText(SettingKey::kPrevUserId, m_strUserId);
    settings().flush();
}

void MOXDataBackupController::offerRestore() {
    settings().setFlag(SettingKey::kRestoreInProgress, true);
    // Blocks backups at once, not only when the prompt appears. A backup made before the answer
    // would become the stable version and take the place of the one on offer.
    m_bOfferStands = true;
    m_timers.after(kOfferDelay, [this] {
        if (m_restorePromptCallback) m_restorePromptCallback();
        eventLogger().logRestorePromptShownEvent(m_strUserId);
    });
}

void MOXDataBackupController::withdrawOffer() {
    m_bOfferStands = false;
    setFlag(SettingKey::kRestoreInProgress, false);
}

void MOXDataBackupController::beginTransfer(StorageOperation a_eOperation) {
    m_progress.setStorageOperation(a_eOperation);
    m_progress.setStorageProgressState(StorageProgressState::InProgress);
    // The first run is not counted as a repeat, hence one less than the number of parallel
    // transfers.
    m_timers.repeat(kNextFileTimer, kStartInterval, kParallelTransfers - 1, kStepDelay, [this] { transferNextFile(); });
}

void MOXDataBackupController::transferNextFile() {
    if (m_progress.getProgressState() != StorageProgressState::InProgress) {
        engine::log(m_progress.getStorageOperation() == StorageOperation::Upload
                        ? "FATAL ERROR : uploadNextFile called with no upload in progress."
                        : "FATAL ERROR : downloadNextFile called with no download in progress.");
        return;
    }
    const std::string name = m_progress.getCurrentFilesName();
    // All files have been started; this is normal near the end, when the last answers still
    // schedule a start.
    if (name.empty()) return;
    // Advanced before the request goes out, so that the next start takes the next file and none is
    // sent twice.
    m_progress.incrementCurrentFilesIndex();
    if (m_progress.getStorageOperation() == StorageOperation::Upload) {
        uploadNextFile(name);
    } else {
        downloadNextFile(name);
    }
}

// Runs after each file's answer, for uploads and downloads alike. While files remain it makes sure
// another start is scheduled; once the state is `Completed` or `Failed` it calls the given method
// a single time.
void MOXDataBackupController::continueTransfer(void (MOXDataBackupController::*a_onLastFile)()) {
    if (m_progress.getProgressState() == StorageProgressState::InProgress) {
        // Sent only while files remain. At `Completed` the commit or the swap is still to come,
        // and the loading screen would close too early, so the final event is left to
        // `endTransfer`.
        events().dispatch(EventName::kUpdateFilesLoader);
        // One pending start is enough: it may belong to the first series or to another file that
        // has just ended.
        if (!m_timers.isScheduled(kNextFileTimer))
            m_timers.once(kNextFileTimer, kStepDelay, [this] { transferNextFile(); });
        return;
    }
    // After a failure up to three other files may still be under way; their answers would schedule
    // the last step again.
    m_pendingAnswers.cancelPending();
    m_timers.cancel(kNextFileTimer);
    m_timers.after(kStepDelay, [this, a_onLastFile] { (this->*a_onLastFile)(); });
}

void MOXDataBackupController::endTransfer() {
    // The event goes out before the operation is cleared, since the loading screen ignores events
    // when the operation is `None`.
    events().dispatch(EventName::kUpdateFilesLoader);
    m_progress.setStorageOperation(StorageOperation::None);
}

// True means only that the saves are being copied; the upload begins in `onSavesMoved` and can
// still fail. When it returns false, nothing has been changed.
bool MOXDataBackupController::startBackupRoutine() {
    if (m_strUserId.empty()) {
        engine::log("FATAL ERROR : startBackupRoutine called when user ID was empty string.");
        return false;
    }
    if (isBusy()) {
        engine::log("FATAL ERROR : startBackupRoutine called when another download or upload is in progress.");
        return false;
    }
    if (!m_nextVersion || m_bOfferStands) {
        engine::log("WARNING: startBackupRoutine called before the account's own backup was known and answered for.");
        return false;
    }
    // Fixed for the whole backup, so that every file and the final commit name the same slot.
    m_iTransferVersion = *m_nextVersion;
    // The copies keep this moment's state while the game goes on saving under the usual names. They are made in turn
    // among the saves, behind those still waiting for the disk, so that the frames go on meanwhile.
    m_bMovingSaves = true;
    const auto& names = MOXBackupStorageProgressData::kFiles;
    moveToUploadCopies({std::begin(names), std::end(names)}, whilePending(&MOXDataBackupController::onSavesMoved));
    return true;
}

void MOXDataBackupController::onSavesMoved(const UploadCopies& a_copies) {
    m_bMovingSaves = false;
    for (const std::string& name : a_copies.moved)
        engine::log("File %s duplicated for upload successfully", name.c_str());
    if (!a_copies.failed.empty()) engine::log("Could not duplicate file %s", a_copies.failed.c_str());
    // A save that failed would be missing from the backup, and the copies would not be one moment's state.
    if (!a_copies.failed.empty() || !a_copies.earlierSavesWritten) {
        // The upload has not begun, so the stored flag is left as it was: a resumed backup will be
        // tried again at the next sign-in.
        m_progress.setStorageProgressState(StorageProgressState::Failed);
        return;
    }

    m_filesToUpload = a_copies.copied;
    m_strFailedFile.clear();
    beginTransfer(StorageOperation::Upload);
    // From here on, a backup cut off by closing the game is started again after the next sign-in
    // of the same user.
    setFlag(SettingKey::kBackupInProgress, true);
    eventLogger().logBackupStartedEvent(m_strUserId);
}

// Each name in the list is either uploaded or deleted from the slot, and both answers come to the
// same callback, so the count reaches the total even when some saves do not exist.
void MOXDataBackupController::uploadNextFile(const std::string& a_strName) {
    const auto callback = whilePending(&MOXDataBackupController::onFileUploadedCallback);
    if (m_filesToUpload.contains(a_strName)) {
        engine::log("uploadNextFile called: Uploading file %s", a_strName.c_str());
        firebase().uploadToCloudStorage(m_strUserId, a_strName, m_iTransferVersion, callback);
    } else {
        // The slot may still hold the file from the backup before last.
        engine::log("skipCurrentFile scheduled: Skipping upload of file %s", a_strName.c_str());
        firebase().deleteFromCloudStorage(m_strUserId, a_strName, m_iTransferVersion, callback);
    }
}

void MOXDataBackupController::onFileUploadedCallback(const std::string& a_strName, TransferResult a_eResult) {
    // A file that was to be deleted and was never in the slot is as good as deleted. For a file
    // that was to be uploaded, the same answer is a failure.
    if (a_eResult == TransferResult::Done ||
        (a_eResult == TransferResult::NoSuchFile && !m_filesToUpload.contains(a_strName))) {
        engine::log("File Uploaded : %s", a_strName.c_str());
        m_progress.incrementHandledFilesCount();
    } else {
        engine::log("File Upload Failed : %s", a_strName.c_str());
        m_strFailedFile = a_strName;
        m_progress.setStorageProgressState(StorageProgressState::Failed);
    }
    continueTransfer(&MOXDataBackupController::onAllFilesUploadedCallback);
}

void MOXDataBackupController::onAllFilesUploadedCallback() {
    if (m_progress.getProgressState() == StorageProgressState::Failed) return finishBackup(false);
    // The commit comes last: until it succeeds, the account still names the old slot, whose files
    // this backup has not touched.
    firebase().setStableVersion(m_iTransferVersion, whilePending(&MOXDataBackupController::finishBackup));
}

// Reached directly after a failed file, or with the answer to the commit. If it was not committed,
// the versions stay as they are and the next backup writes the same slot again.
void MOXDataBackupController::finishBackup(bool a_bCommitted) {
    if (a_bCommitted) {
        // The next backup writes the other slot: written over the committed one, a backup cut off would tear it.
        m_stableVersion = m_iTransferVersion;
        m_nextVersion = 1 - m_iTransferVersion;
    } else {
        // With all files uploaded the state is already `Completed`, so a failed commit has to
        // correct it.
        m_progress.setStorageProgressState(StorageProgressState::Failed);
    }
    // Cleared after a failure too, so only a backup that was cut off is resumed, not one that ran
    // to its end and failed.
    setFlag(SettingKey::kBackupInProgress, false);
    eventLogger().logBackupFinishedEvent(m_strUserId, a_bCommitted, m_strFailedFile);
    endTransfer();
}

bool MOXDataBackupController::startRestoreRoutine() {
    if (m_strUserId.empty() || !m_stableVersion) {
        engine::log("FATAL ERROR : startRestoreRoutine called when user ID was empty string or stableVersion is null");
        return false;
    }
    if (isBusy()) {
        engine::log("FATAL ERROR : startRestoreRoutine called when another download or upload is in progress.");
        return false;
    }
    // Reads the committed slot, never the one that the next backup writes.
    m_iTransferVersion = *m_stableVersion;
    m_downloadedFiles.clear();
    beginTransfer(StorageOperation::Download);
    return true;
}

void MOXDataBackupController::downloadNextFile(const std::string& a_strName) {
    firebase().downloadFromCloudStorage(m_strUserId, a_strName, m_iTransferVersion,
                                        whilePending(&MOXDataBackupController::onFileDownloadedCallback));
}

void MOXDataBackupController::onFileDownloadedCallback(const std::string& a_strName, TransferResult a_eResult) {
    // Failed files are counted too, or a missing optional file would keep the restore from ending.
    // Counting comes first so that a required file failing last can still turn `Completed` into
    // `Failed`.
    m_progress.incrementHandledFilesCount();
    if (a_eResult == TransferResult::Done) {
        engine::log("File Downloaded : %s", a_strName.c_str());
        m_downloadedFiles.insert(a_strName);
    } else {
        engine::log("File Download Failed : %s", a_strName.c_str());
        // A career need not have every file yet, but there is no career without its user data.
        const bool neverBackedUp = a_eResult == TransferResult::NoSuchFile && a_strName != FileName::kUserData;
        if (!neverBackedUp && !MOXBackupStorageProgressData::isDataFileOptional(a_strName)) {
            m_progress.setStorageProgressState(StorageProgressState::Failed);
        }
    }
    continueTransfer(&MOXDataBackupController::onAllFilesDownloadedCallback);
}

void MOXDataBackupController::onAllFilesDownloadedCallback() {
    // The swap runs only when the download is complete, so a failed one leaves the player's saves
    // alone.
    if (m_progress.getProgressState() == StorageProgressState::Completed && swapInDownloads(m_downloadedFiles)) {
        withdrawOffer();
    } else {
        // The offer is not withdrawn here: backups stay blocked, and the same user is asked again
        // at the next sign-in.
        m_progress.setStorageProgressState(StorageProgressState::Failed);
    }
    // Runs after both outcomes, so that no downloaded files are left for a later restore to pick
    // up.
    discardDownloads();
    endTransfer();
}
