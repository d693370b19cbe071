/*
 * Moves backup files between the device and cloud storage, and reads and writes the record that
 * names the stable slot. Files are kept by user, slot and file name, and each transfer reports its
 * file name with one of three results. On the device the transfers use separate copies, one for
 * uploading and one for downloading, and leave the save itself alone. The record belongs to the
 * signed-in user, whereas the file transfers take the user id from their caller. Damaged saves go
 * to a place of their own and are reported to analytics.
 */
#include "framework/support/JsonFiles.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/CloudAccess.h"
#include "services/cloud/Firebase.h"

using namespace engine;
using namespace CloudAccess;

// The copy lies next to the save under another name: "career.json" becomes
// "career_downloaded.json". A download that breaks off therefore cannot harm the save.
std::string downloadedCopyName(const std::string& a_strFileName) {
    return removeExtension(a_strFileName) + "_downloaded.json";
}

namespace KZ {
namespace {

constexpr const char* kCannotUpload = "FATAL ERROR: m_ptrAppInstance is null while trying to upload files.";

std::string stableVersionPath(const std::string& a_strUserId) {
    return "users/" + a_strUserId + "/stableVersion";
}

// The slot is a folder of its own: user "u1", slot 1 and "career.json" give
// "user_data_files/u1/1/career.json". Uploads, downloads and deletions all build the path here, so
// a change applies to the three alike, but files stored under the old form would no longer be
// found.
std::string backupPath(const std::string& a_strUserId, int a_iVersion, const std::string& a_strFileName) {
    return "user_data_files/" + a_strUserId + "/" + std::to_string(a_iVersion) + "/" + a_strFileName;
}

// Adapts a storage reply to the transfer callback. A missing file gets a result of its own, so
// that the caller can treat a file the backup never had differently from a broken transfer. The
// name is copied, since the reply may come after the caller's string is gone.
cloud::Done reportTo(Firebase::TransferCallback a_callback, const std::string& a_strFileName) {
    return [callback = std::move(a_callback), a_strFileName](const cloud::Status& a_status) {
        if (a_status.ok()) return callback(a_strFileName, TransferResult::Done);
        callback(a_strFileName,
                 a_status.error == cloud::Error::NotFound ? TransferResult::NoSuchFile : TransferResult::Failed);
    };
}

} // namespace

void Firebase::setStableVersion(int a_iVersion, DoneCallback a_callback) {
    const std::string userId = userOf(defaultApp());
    if (userId.empty()) {
        engine::log("Firebase: Current user is null in seteStableVersion");
        // With nobody signed in the refusal is reported at once, before this method returns.
        return a_callback(false);
    }
    // Awaited: a commit that failed unseen would leave the backup taken for done while the slot holds the last one.
    defaultApp()->write(stableVersionPath(userId), a_iVersion,
                        [a_iVersion, callback = std::move(a_callback)](const cloud::Status& a_status) {
                            if (a_status.ok()) engine::log("Firebase: Stable version set to: %i", a_iVersion);
                            callback(a_status.ok());
                        });
}

void Firebase::requestStableVersion(std::function<void(std::optional<int>, bool)> a_callback) {
    const std::string userId = userOf(defaultApp());
    if (userId.empty()) {
        engine::log("Firebase: Current user is null in requestStableVersion");
        // Unlike the write above, this ends without an answer when nobody is signed in, so call it
        // after a successful sign-in.
        return;
    }
    read(*defaultApp(), stableVersionPath(userId),
         "Firebase: ", [callback = std::move(a_callback)](const std::optional<Json::Value>& a_value) {
             // Two cases share this line. A failed read answers with no version and false; a
             // record that is null answers with no version and true, which means that the user has
             // no backup yet.
             if (!a_value || a_value->isNull()) return callback(std::nullopt, a_value.has_value());
             if (a_value->isInt() && (a_value->asInt() == 0 || a_value->asInt() == 1))
                 return callback(a_value->asInt(), true);
             engine::log("ERROR: Firebase::requestStableVersion refused a version that is neither 0 nor 1.");
         });
}

void Firebase::uploadToCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName, int a_iVersion,
                                    TransferCallback a_callback) {
    if (!cloud::service()) {
        engine::log("%s", kCannotUpload);
        return a_callback(a_strFileName, TransferResult::Failed);
    }
    const std::string path = backupPath(a_strUserId, a_iVersion, a_strFileName);
    engine::log("Uploading file %s to path %s", a_strFileName.c_str(), path.c_str());
    // The local file is the upload copy, but the path in the cloud carries the plain name. A
    // restore can thus ask for the same name that the backup was given.
    cloud::service()->storage().upload(files().writablePath(uploadCopyName(a_strFileName)), path,
                                       reportTo(std::move(a_callback), a_strFileName));
}

void Firebase::downloadFromCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName,
                                        int a_iVersion, TransferCallback a_callback) {
    if (!cloud::service()) {
        engine::log("FATAL ERROR: m_ptrAppInstance is null while trying to download files.");
        // Through the callback: with no answer the restore would wait for ever behind its loading screen.
        return a_callback(a_strFileName, TransferResult::Failed);
    }
    const std::string path = backupPath(a_strUserId, a_iVersion, a_strFileName);
    engine::log("Download file %s from path %s", a_strFileName.c_str(), path.c_str());
    cloud::service()->storage().download(path, files().writablePath(downloadedCopyName(a_strFileName)),
                                         reportTo(std::move(a_callback), a_strFileName));
}

void Firebase::deleteFromCloudStorage(const std::string& a_strUserId, const std::string& a_strFileName, int a_iVersion,
                                      TransferCallback a_callback) {
    // Reported as a failure, not as a missing file: without a service nothing is known about what
    // the slot holds.
    if (!cloud::service()) return a_callback(a_strFileName, TransferResult::Failed);
    cloud::service()->storage().remove(backupPath(a_strUserId, a_iVersion, a_strFileName),
                                       reportTo(std::move(a_callback), a_strFileName));
}

// Nobody is called back; the outcome goes to analytics alone. Without a service neither the
// started nor the finished event is logged.
void Firebase::uploadCorruptedFile(const std::string& a_strLaunchKey, const std::string& a_strFileName) {
    if (!cloud::service()) {
        engine::log("%s", kCannotUpload);
        return;
    }
    std::filesystem::path file = files().writablePath(a_strFileName);
    // A backup may have left the save only as its upload copy, which is then the file that failed to load.
    if (!files().exists(file)) file = files().writablePath(uploadCopyName(a_strFileName));

    // The plain file name is used in the path and in both events even when the upload copy is what
    // gets sent.
    const std::string path = "corrupted_data_files/android/" + a_strLaunchKey + "/" + a_strFileName;
    Analytics::getInstance()->logCorruptFileUploadStartedEvent(a_strFileName, path);
    // Name and path are captured by value because the finished event is logged when the reply
    // arrives, after this method has returned.
    cloud::service()->storage().upload(file, path, [a_strFileName, path](const cloud::Status& a_status) {
        Analytics::getInstance()->logCorruptFileUploadFinishedEvent(a_strFileName, path, a_status.ok());
    });
}

} // namespace KZ
