#include "services/backup/RestoredSaves.h"

#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXUserStaffData.h"
#include "disk/JsonFile.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "services/backup/MOXBackupStorageProgressData.h"
#include "services/cloud/Firebase.h"

using namespace engine;

namespace {

/// These belong to the career that is being replaced.
constexpr std::array kLeftovers{FileName::kPlayerPrefs, FileName::kPostDivisionData, FileName::kActiveDailyBonusData,
                                FileName::kPartialMatchData, FileName::kMatchRewards};

bool isProfile(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) return false;
    auto* wallet = MOXUserCurrencyDataEx::create(a_ptrInfo->dictionary(MOXUserData::kCurrencyKey));
    auto* staff = MOXUserStaffData::create(a_ptrInfo->dictionary(MOXUserData::kStaffKey));
    return wallet && staff && MOXUserData::create(a_ptrInfo, wallet, staff);
}

bool isSound(const std::string& a_strName, const std::string& a_strText) {
    if (a_strName == FileName::kUserData) return isProfile(convertJsonStringToDictionary(a_strText));
    // A record with nothing in it is saved as null.
    return a_strText == "null\n" || disk::parseJson(a_strText).has_value();
}

} // namespace

bool swapInDownloads(const std::set<std::string>& a_names) {
    std::map<std::string, std::string> saves;
    for (const std::string& name : a_names) {
        saves[name] = files().read(files().writablePath(downloadedCopyName(name))).value_or("");
        if (!isSound(name, saves[name])) {
            engine::log("ERROR: The backup's %s is damaged, so nothing has been restored.", name.c_str());
            return false;
        }
    }

    // Saves that are still waiting for the disk go first, so that a failed restore cannot drop them.
    if (!SaveTransaction().commit()) return false;

    SaveTransaction transaction;
    for (const char* name : kLeftovers) deleteFileAtWritablePath(name, true);
    for (const char* name : MOXBackupStorageProgressData::kFiles) deleteFileAtWritablePath(name, true);
    for (const auto& [name, text] : saves) writeDataToJSONFile(text, name);
    const bool swapped = transaction.commitOrDiscard();

    for (const std::string& name : a_names) {
        engine::log(swapped ? "File %s renamed successfully" : "Could not rename file %s",
                    downloadedCopyName(name).c_str());
    }
    return swapped;
}

void discardDownloads() {
    for (const char* name : MOXBackupStorageProgressData::kFiles)
        files().remove(files().writablePath(downloadedCopyName(name)));
}
