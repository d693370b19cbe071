/*
 * Loads the staff catalogue, builds the staff data from it and refreshes that data on each upgrade
 * event. The star-player counts also need a delegate that arrives after construction, so they are
 * worked out both when it is set and after an upgrade. Until the delegate, the data and a current
 * agent are all there, the counts are left alone.
 */
#include "data/staff/MOXStaffDataController.h"

#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/ErrorReport.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

/// After the star-player market has redrawn, and before the screens look.
constexpr int kUpgradePriority = 20;

} // namespace

MOXStaffDataController::MOXStaffDataController(MOXUserStaffData* a_ptrUserStaff) {
    constexpr const char* kLocation = "MOXStaffDataController::MOXStaffDataController";
    const Dictionary* catalogue = parseJSONFileAsDict(FileName::kStaffData, FileName::kStaffData);
    // Reporting does not stop the constructor. MOXStaffData::init refuses a null catalogue, so the
    // later reports follow as well and the staff data stays null.
    if (!catalogue) logCrashHandledEvent(kLocation, "FATAL ERROR: Failed to parse staffData.json", " ");
    if (!initializeStaffData(catalogue, a_ptrUserStaff))
        logCrashHandledEvent(kLocation, "FATAL ERROR: Failed to initialize the staff data model object.", " ");
}

bool MOXStaffDataController::initializeStaffData(const Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff) {
    m_ptrStaffData = MOXStaffData::create(a_ptrCatalogue, a_ptrUserStaff);
    if (!m_ptrStaffData) {
        constexpr const char* kCause =
            "ERROR: Invalid input argument passed to MOXStaffDataController::initializeStaffData";
        engine::log("%s", kCause);
        logCrashHandledEvent("MOXStaffDataController::initializeStaffData", kCause, " ");
        return false;
    }
    // Reached only once the staff data exists, which is why the handler uses it without a null
    // check.
    m_memberUpgraded = events().listen(
        EventName::kStaffMemberUpgraded, [this] { staffMemberUpdatedEvent(); }, kUpgradePriority);
    return true;
}

// The coaches and agent go first, because the counts are asked for the agent who is current by
// then.
void MOXStaffDataController::staffMemberUpdatedEvent() {
    m_ptrStaffData->updateCurrentAndNextCoaches();
    m_ptrStaffData->readyAssistantsListForUI();
    updateAvailableAllStars();
}

void MOXStaffDataController::setAllStarDataControllerGetPlayersDelegate(PlayersDelegate a_fnCountPlayers) {
    m_fnCountPlayers = std::move(a_fnCountPlayers);
    // Fills in the counts at once instead of waiting for the next upgrade.
    updateAvailableAllStars();
}

void MOXStaffDataController::updateAvailableAllStars() {
    if (!m_fnCountPlayers || !m_ptrStaffData || !m_ptrStaffData->getCurrentAgent()) return;
    const int level = m_ptrStaffData->getCurrentAgent()->getLevel();
    // Level 2 asks for the counts of 2 and 3. At the top level 5 there is nothing above, so both
    // counts are those of level 5.
    const int nextLevel = level < MOXUserStaffData::kTopLevel ? level + 1 : level;
    m_ptrStaffData->setAvailableAllStarPlayers(m_fnCountPlayers(level), m_fnCountPlayers(nextLevel));
}
