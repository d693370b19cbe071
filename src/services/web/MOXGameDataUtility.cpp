/*
 * Refreshes two remote JSON files and keeps local copies of them. A timer starts one download per
 * file; each asks the server for the file only if it has changed since the stored stamp, provided
 * that a local copy exists. onResponse checks and writes a new body, stamps the file as fresh, and
 * counts the result whether it succeeded or not. The completion event follows the last count.
 */
#include "services/web/MOXGameDataUtility.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/SettingKeys.h"
#include "framework/support/JsonFiles.h"
#include "services/host/Helper.h"
#include "services/web/MOXTimeStampsData.h"

using namespace engine;

namespace {

// countCompleted compares with the size of this array, so each type here must end in exactly one
// count. The helpers treat every type but RatingPrompt as CrossPromo, so another entry needs its
// own branch in each of them.
constexpr std::array kRefreshedFiles{game_data::RatingPrompt, game_data::CrossPromo};
constexpr float kRefreshDelay = 1;

std::string ifModifiedSince(std::time_t a_iSeconds) {
    std::tm moment{};
    // The empty line is dropped by Http::send, which makes the request unconditional.
    if (!gmtime_r(&a_iSeconds, &moment)) return "";
    std::ostringstream header;
    // HTTP dates need English day and month names, whatever the global locale is. A stamp of 0
    // gives "Thu, 01 Jan 1970 00:00:00 GMT".
    header.imbue(std::locale::classic());
    header << "If-Modified-Since: " << std::put_time(&moment, "%a, %d %b %Y %H:%M:%S") << " GMT";
    return header.str();
}

bool hasTheRightShape(game_data a_eType, const std::string& a_strText) {
    return a_eType == game_data::RatingPrompt ? convertJsonStringToArray(a_strText) != nullptr
                                              : convertJsonStringToDictionary(a_strText) != nullptr;
}

} // namespace

MOXGameDataUtility::MOXGameDataUtility() = default;
// Defined here, where MOXTimeStampsData is complete, because the unique_ptr has to delete it.
MOXGameDataUtility::~MOXGameDataUtility() = default;

bool MOXGameDataUtility::initializeMOXGameDataUtility() {
    m_ptrTimeStamps = std::make_unique<MOXTimeStampsData>();
    return true;
}

void MOXGameDataUtility::scheduleGameDataUpdate() {
    // With the lists deleted, download finds no local file and asks for full copies, whatever
    // stamps are already in memory.
    if (KZ::Helper::getInstance()->getVersionBuild() != settings().text(SettingKey::kAppVersion)) {
        for (const char* name : {FileName::kTimeStamps, FileName::kRatings, FileName::kPromos})
            deleteFileAtWritablePath(name, true);
    }
    m_timers.once("refresh", kRefreshDelay, [this] { updateGameData(); });
}

std::string MOXGameDataUtility::getJSONFileName(game_data a_eType) {
    return a_eType == game_data::RatingPrompt ? FileName::kRatings : FileName::kPromos;
}

void MOXGameDataUtility::updateGameData() {
    for (const game_data type : kRefreshedFiles) download(type);
}

void MOXGameDataUtility::download(game_data a_eType) {
    // Checked before the request because getRequest, when offline, shows the player a message box
    // and never calls back, which would leave the count short.
    if (!KZ::Helper::getInstance()->isInternetConnected()) {
        engine::log("WARNING: Internet connection unavailable.\n%s JSON file has not been downloaded.",
                    convertToGameDataTag(a_eType).c_str());
        countCompleted();
        return;
    }
    // Without a local file, an answer of "not modified" would leave nothing to read. The test for
    // null also protects getLastModifiedTimeOfLocalFile, which uses the stamps unchecked.
    const bool conditional = m_ptrTimeStamps && doesFileExist(getJSONFileName(a_eType), true, false);
    HttpManagerWrapper::getGameDataJSON(
        a_eType, m_lifetime.guard([this, a_eType](const HttpResponse& a_response) { onResponse(a_eType, a_response); }),
        conditional ? ifModifiedSince(getLastModifiedTimeOfLocalFile(a_eType)) : "");
}

void MOXGameDataUtility::onResponse(game_data a_eType, const HttpResponse& a_response) {
    engine::log("%s completed", convertToGameDataTag(a_eType).c_str());
    engine::log("response code: %ld", static_cast<long>(a_response.status));
    if (a_response.status == KZ::Http::kOk) {
        const std::string name = getJSONFileName(a_eType);
        // The stamp moves only after a successful write. A new stamp on an old file would make the
        // server answer 304, and the old list would stay in use.
        if (!hasTheRightShape(a_eType, a_response.body))
            engine::log("ERROR: MOXGameDataUtility refused a damaged %s.", name.c_str());
        else if (writeDataToJSONFileAndWait(a_response.body, name))
            stampAsFresh(a_eType);
    } else if (a_response.status == KZ::Http::kNotModified) {
        stampAsFresh(a_eType);
    } else {
        engine::log("ERROR: Response failed.\nError buffer: %s", a_response.error.c_str());
    }
    countCompleted();
}

std::int64_t MOXGameDataUtility::getLastModifiedTimeOfLocalFile(game_data a_eType) const {
    return a_eType == game_data::RatingPrompt ? m_ptrTimeStamps->getDownloadTimeStampForRatingsJSON()
                                              : m_ptrTimeStamps->getDownloadTimeStampForCrossPromoJSON();
}

void MOXGameDataUtility::stampAsFresh(game_data a_eType) {
    m_bUpdated = true;
    if (!m_ptrTimeStamps) return;
    if (a_eType == game_data::RatingPrompt)
        m_ptrTimeStamps->setDownloadTimeStampForRatingsJSON(engine::clock().seconds());
    else
        m_ptrTimeStamps->setDownloadTimeStampForCrossPromoJSON(engine::clock().seconds());
    m_ptrTimeStamps->updateTimeStampsJSON();
}

void MOXGameDataUtility::countCompleted() {
    // With two files, the event goes out at the second result. The count is not put back, so each
    // object sends it once.
    if (++m_iCompletedCount == std::ssize(kRefreshedFiles)) events().dispatch(EventName::kGameDataUpdateCompleted);
}
