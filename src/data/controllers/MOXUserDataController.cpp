/*
 * Loads the user's profile, wallet and staff from one JSON file, holds them in memory and writes
 * them back as they change. The constructor hands the parsed dictionary to initializeUserData(),
 * which builds the three objects and then subscribes to events. From then on those events trigger
 * the saves: some rewrite the user file alone, others the user file and the team file together.
 * The remaining methods change or read the profile, and several of them change memory only and
 * leave the writing to a later save.
 */
#include "data/controllers/MOXUserDataController.h"

#include <algorithm>

#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/records/RecordFields.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/KZCommonController.h"
#include "framework/support/ErrorReport.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "services/social/SocialManager.h"

using namespace engine;

// The two failures are logged apart: the first means that the file gave no dictionary, the second
// that its contents could not be turned into the model objects.
MOXUserDataController::MOXUserDataController() {
    constexpr const char* kLocation = "MOXUserDataController::MOXUserDataController";
    const Dictionary* saved = parseJSONFileAsDict(FileName::kUserData, FileName::kUserData);
    if (!saved)
        logCrashHandledEvent(kLocation, "FATAL ERROR: Failed to parse userData.json");
    else if (!initializeUserData(saved))
        logCrashHandledEvent(kLocation, "FATAL ERROR: Failed to initialize the user data model object.");
}

// Builds everything in local variables first and assigns the members only when all three objects
// exist. A failure halfway therefore leaves the controller as it was, without a new wallet next to
// an old profile.
bool MOXUserDataController::initializeUserData(const Dictionary* a_ptrInfo) {
    constexpr const char* kLocation = "MOXUserDataController::initializeUserData";
    if (!a_ptrInfo) {
        engine::log("ERROR: Invalid input argument passed to MOXUserDataController::initializeUserData");
        logCrashHandledEvent(kLocation, "ERROR: Invalid input argument passed");
        return false;
    }
    auto* wallet = MOXUserCurrencyDataEx::create(a_ptrInfo->dictionary(MOXUserData::kCurrencyKey));
    auto* staff = MOXUserStaffData::create(a_ptrInfo->dictionary(MOXUserData::kStaffKey));
    if (!wallet || !staff) return false;
    // The profile receives the same wallet and staff objects that this controller keeps, so a
    // change made through either side is seen by both. They have to be created before it.
    auto* profile = MOXUserData::create(a_ptrInfo, wallet, staff);
    if (!profile) {
        engine::log("ERROR: MOXUserDataController::initializeUserData failed to create the user data model object.");
        logCrashHandledEvent(kLocation, "ERROR: Failed to create the user data model object.");
        return false;
    }
    m_ptrWallet = wallet;
    m_ptrStaff = staff;
    m_ptrUserData = profile;
    listenForChanges();
    return true;
}

void MOXUserDataController::listenForChanges() {
    // Without this, a second successful initializeUserData() would add another set of handlers to
    // the first, and one event would save twice.
    m_subscriptions.clear();
    const auto listen = [this](std::initializer_list<const char*> a_names, const EventHandler& a_handler) {
        for (const char* name : a_names) m_subscriptions.push_back(events().listen(name, a_handler));
    };
    // These events lead to a write of the user file alone.
    listen({EventName::kCurrencyUpdated, EventName::kGameplayTimerUpdated, EventName::kUserCaptainDataChanged,
            EventName::kLocalTimeStampChanged},
           [this] { saveUserData(); });
    // These events can touch the squad as well as the profile, so both files are written.
    listen({EventName::kStaffMemberUpgraded, EventName::kSaveUserData, EventName::kTeamOrderChanged,
            EventName::kTeamKeeperChanged},
           [this] { saveBothFiles(); });
    listen({EventName::kNewPlayerHired, EventName::kNewTeamSigned}, [this] { reorderTeamLineUpToBestCombo(); });
}

MOXUserCurrencyData* MOXUserDataController::getUserCurrencyData() const {
    return m_ptrWallet.get();
}

MOXUserStaffData* MOXUserDataController::getUserStaffData() const {
    return m_ptrStaff.get();
}

// Writes the whole profile each time, not only the part that changed. A false result covers a save
// that was suppressed, a missing profile and a failed write; the last two are also logged.
bool MOXUserDataController::saveUserData() {
    if (KZCommonController::getInstance()->getDoNotSaveUserDataFlag()) return false;
    if (!m_ptrUserData) {
        engine::log(
            "ERROR: MOXUserDataController::saveUserData failed to convert the user data model object into a "
            "dictionary");
        return false;
    }
    if (saveAsJson(m_ptrUserData->toDictionary(), FileName::kUserData)) return true;
    engine::log("ERROR: MOXUserDataController::saveUserData failed to save the UserData to the json file.");
    return false;
}

bool MOXUserDataController::saveUserTeam() {
    if (!m_ptrUserTeam) {
        engine::log("ERROR: Can't save user team data because user team object is not present at the moment.");
        return false;
    }
    if (saveAsJson(m_ptrUserTeam->toDictionary(createTeamLineupToSave()), FileName::kUserTeam)) return true;
    engine::log("ERROR: MOXUserDataController::saveUserTeam failed to save the UserTeam to the json file.");
    return false;
}

void MOXUserDataController::saveBothFiles() {
    // The captain's place in the order is in one file and everybody else's in the other.
    const SaveTransaction together;
    // Both writes have to happen while the transaction object above is alive, and it ends with
    // this function. Their results are dropped here, so a failure shows only in the log.
    saveUserData();
    saveUserTeam();
}

// Works on a copy of the squad, so taking the captain out does not remove him from the team in
// play. The others keep their order, which is the order that gets saved: captain C in A, C, B
// leaves A, B. Without a team the list is empty.
PlayerList MOXUserDataController::createTeamLineupToSave() const {
    if (!m_ptrUserTeam) return {};
    PlayerList lineup = m_ptrUserTeam->getAllPlayers();
    std::erase(lineup, m_ptrUserTeam->getTeamCaptain());
    return lineup;
}

// The setter is passed in so that the one-way flags can share the null check and the save. It can
// only set a flag to true, never clear it.
void MOXUserDataController::setFlagAndSave(void (MOXUserData::*a_setter)(bool)) {
    if (!m_ptrUserData) return;
    std::invoke(a_setter, m_ptrUserData.get(), true);
    saveUserData();
}

// A screen that is already noted returns early, so the file is written only the first time its
// help is shown.
void MOXUserDataController::screenHelpShown(const std::string& a_strScreenName) {
    if (!m_ptrUserData || m_ptrUserData->getUserScreensInfo()->contains(a_strScreenName)) return;
    FieldWriter(m_ptrUserData->getUserScreensInfo()).field(a_strScreenName.c_str(), true);
    saveUserData();
}

// Changes memory only; the new flags reach the file with the next save of the profile.
void MOXUserDataController::setAchievementsFlag(int a_iFlags) {
    if (m_ptrUserData) m_ptrUserData->setAchievementFlags(a_iFlags);
}

// Counts the entries in the list of season statistics. A result of 0 can also mean that there is
// no profile, which is told apart only by the log.
int MOXUserDataController::getNumberOfSeasonsPlayed() const {
    if (m_ptrUserData) return static_cast<int>(m_ptrUserData->getSeasonStatsList().size());
    engine::log("ERROR : User data not found in MOXUserDataController::getNumberOfSeasonsPlayed");
    return 0;
}

void MOXUserDataController::incrementPoolMatchesPlayed() {
    if (m_ptrUserData) m_ptrUserData->incrementPoolMatchesPlayed();
}

// The season and the team's place are both looked up before anything is written, so a false result
// leaves the statistics untouched. The caller has to save afterwards.
bool MOXUserDataController::updateCaptainStatsAtDivisionEnd(const TeamList& a_table) {
    if (!m_ptrUserData) {
        engine::log("ERROR : Failed to find user captain in MOXUserDataController::updateCaptainStatsAtDivisionEnd");
        return false;
    }
    SeasonStatsModel* season = m_ptrUserData->getCaptainsData()->getPlayerStatsForDivision();
    if (!season) {
        engine::log("ERROR : Failed to find captain stats in MOXUserDataController::updateCaptainStatsAtDivisionEnd");
        return false;
    }
    const auto place = std::ranges::find(a_table, m_ptrUserData->getUserTeamId(), &CTeamData::getTeamId);
    if (place == a_table.end()) {
        engine::log("ERROR: Invalid input argument passed to MOXUserDataController::updateCaptainStatsAtDivisionEnd");
        return false;
    }
    // The place is counted from 0 in the order of the table: the first team gets 0 and the third
    // gets 2.
    season->setTeamRankingInDivision(static_cast<int>(place - a_table.begin()));
    return true;
}

bool MOXUserDataController::resetDivisionStats(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo,
                                               int a_iLevel, const MOXPostDivisionData* a_ptrPostDivision) {
    if (m_ptrUserData)
        return m_ptrUserData->resetDivisionStats(a_strDivisionId, a_strDivisionLogo, a_iLevel, a_ptrPostDivision);
    engine::log("ERROR : User data not found in MOXUserDataController::resetDivisionStats");
    return false;
}

// A true result says only that the capture was accepted. Whether the picture was written is known
// later, in the callback, which then either shares it or calls a_notSaved.
bool MOXUserDataController::shareSocialLayer(Node* a_ptrLayer, std::function<void()> a_notSaved) {
    constexpr const char* kNotSaved = "ERROR: MOXUserDataController::shareSocialLayer failed to save the picture.";
    const auto picture = files().writablePath(FileName::kAvatarPicture);
    // Encoding the picture takes several frames' time, so it is written on a worker thread and shared after that.
    const auto layerSavedForSharing = [notSaved = std::move(a_notSaved)](bool a_bSaved) {
        if (a_bSaved) return SocialManager::sharedHelper()->sharePhotoOnDevice();
        engine::log("%s", kNotSaved);
        if (notSaved) notSaved();
    };
    // The null test comes first because the layer is dereferenced to build the other arguments.
    const bool captured =
        a_ptrLayer && captureToPngInBackground(*a_ptrLayer, a_ptrLayer->boundingBox(), picture, layerSavedForSharing);
    if (!captured) engine::log("%s", kNotSaved);
    return captured;
}
