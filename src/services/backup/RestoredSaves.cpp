/*
 * Turns a set of downloaded copies into the player's saves, as one transaction. Each copy is first
 * checked for its JSON kind, then the old career is deleted and the new one written, and the
 * result is loaded as a trial before anything is committed. A copy of the wrong kind, a career
 * that does not load or a failed commit makes the swap return false. The downloaded copies stay on
 * the disk after either outcome, until they are discarded separately.
 */
#include "services/backup/RestoredSaves.h"

#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "services/backup/MOXBackupStorageProgressData.h"
#include "services/cloud/Firebase.h"

using namespace engine;

namespace {

/// These belong to the career that is being replaced.
constexpr std::array kLeftovers{FileName::kPlayerPrefs, FileName::kPostDivisionData, FileName::kActiveDailyBonusData,
                                FileName::kPartialMatchData, FileName::kMatchRewards};

// Two of the files hold a JSON array at the top and the others a dictionary, so valid JSON of the
// other kind is refused as well. The test for null compares the whole text, line break included.
bool isOfTheRightKind(const std::string& a_strName, const std::string& a_strText) {
    // A record with nothing in it is saved as null.
    if (a_strText == "null\n") return true;
    if (a_strName == FileName::kDivisionData || a_strName == FileName::kUpsellActiveData)
        return convertJsonStringToArray(a_strText) != nullptr;
    return convertJsonStringToDictionary(a_strText) != nullptr;
}

// Gives null as soon as one part is missing: the file, the wallet or the staff. The profile is
// built from the other two, so they have to come first.
const MOXUserData* readProfile() {
    const Dictionary* info = parseJSONFileAsDict(FileName::kUserData, FileName::kUserData);
    if (!info) return nullptr;
    auto* wallet = MOXUserCurrencyDataEx::create(info->dictionary(MOXUserData::kCurrencyKey));
    auto* staff = MOXUserStaffData::create(info->dictionary(MOXUserData::kStaffKey));
    return wallet && staff ? MOXUserData::create(info, wallet, staff) : nullptr;
}

/// Reads the profile, the league and the running season as a launch would.
bool doesSavedCareerLoad() {
    const MOXUserData* profile = readProfile();
    if (!profile || !MOXStaticGameDataController().isLeagueLoaded()) return false;
    // Without both a running season and a user team there is no season to try, and the profile and
    // league are enough for the career to count as loaded.
    if (!doesFileExist(FileName::kDivisionActive, true, true) || !doesFileExist(FileName::kUserTeam, true, true))
        return true;
    MOXActiveGameDataController season;
    // The season must start for the team and division named in the restored profile, and must
    // contain the user's team. This catches files that are each well formed but do not belong
    // together.
    return season.initializeActiveGameDataController(profile->getUserTeamId(), profile->getCurrentDivisionId(),
                                                     nullptr) &&
           season.getActiveTeamsDataController()->getUserTeamModel();
}

} // namespace

bool swapInDownloads(const std::set<std::string>& a_names) {
    // All the copies are read and checked before the first save is touched, so one damaged copy
    // leaves the career as it was. A copy that cannot be read becomes empty text and goes through
    // the same check.
    std::map<std::string, std::string> saves;
    for (const std::string& name : a_names) {
        saves[name] = files().read(files().writablePath(downloadedCopyName(name))).value_or("");
        if (!isOfTheRightKind(name, saves[name])) {
            engine::log("ERROR: The backup's %s is damaged, so nothing has been restored.", name.c_str());
            return false;
        }
    }

    // Saves that are still waiting for the disk go first, so that a failed restore cannot drop them.
    if (!SaveTransaction().commit()) return false;

    // Deleting has to come before writing. If the backup holds A but not B, both are deleted and
    // then A is written anew, which leaves B gone; in the reverse order the new A would be deleted
    // too.
    SaveTransaction transaction;
    for (const char* name : kLeftovers) deleteFileAtWritablePath(name, true);
    for (const char* name : MOXBackupStorageProgressData::kFiles) deleteFileAtWritablePath(name, true);
    for (const auto& [name, text] : saves) writeDataToJSONFile(text, name);
    // The trial runs while the transaction is still open, as that is the last moment at which the
    // deletions and writes can be dropped together.
    if (!doesSavedCareerLoad()) {
        engine::log("ERROR: The backup's career does not load, so nothing has been restored.");
        transaction.discard();
        return false;
    }
    const bool swapped = transaction.commitOrDiscard();

    for (const std::string& name : a_names) {
        engine::log(swapped ? "File %s renamed successfully" : "Could not rename file %s",
                    downloadedCopyName(name).c_str());
    }
    return swapped;
}

void discardDownloads() {
    // Goes through the full list of backup files, not the names of one restore, so that copies
    // left by an earlier attempt are removed as well.
    for (const char* name : MOXBackupStorageProgressData::kFiles)
        files().remove(files().writablePath(downloadedCopyName(name)));
}
