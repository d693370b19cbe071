/*
 * Creates the shell controller on first use and gives the rest of the game access to what it
 * holds. Nearly everything lives in one ShellState, which the controller owns: the game data, the
 * screen presenter, the overlay manager and a few flags. The getters read from it on each call and
 * hand out plain pointers without passing on ownership. Several of these may be null, so callers
 * have to check them.
 */
#include "shell/KZShellController.h"

#include "data/appearance/MOXAppearanceDataController.h"
#include "data/controllers/MOXActiveGameDataController.h"
#include "data/controllers/MOXFirstRunProcessController.h"
#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXCurrencyData.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/models/MOXPostMatchScreensModel.h"
#include "data/records/CTeamData.h"
#include "data/records/DivisionState.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/SettingKeys.h"
#include "framework/hud/MOXHelpHUDData.h"
#include "framework/screens/UIOverlaysManager.h"
#include "season/MOXAllStarDataController.h"
#include "season/MOXDivisionController.h"
#include "services/web/HttpManagerWrapper.h"
#include "shell/ScreenPresenter.h"
#include "shell/ShellGameData.h"
#include "shell/ShellState.h"

using namespace engine;

namespace {

/// Never destroyed: the game's data lives as long as the process.
KZShellController* g_ptrInstance = nullptr;

} // namespace

KZShellController* KZShellController::getInstance() {
    if (!g_ptrInstance) {
        // Stored before the data loads, because some of it asks the shell for what was loaded earlier.
        g_ptrInstance = new KZShellController;
        // Registered before loading starts, so the controller is already known to the engine while
        // initializeShellController runs.
        engine::endOnReset(g_ptrInstance);
        g_ptrInstance->initializeShellController();
    }
    return g_ptrInstance;
}

// Already true while the first getInstance call is still loading, because the pointer is stored
// before the load. It does not tell whether the data is ready; isGameLoaded does.
bool KZShellController::hasInstance() {
    return g_ptrInstance != nullptr;
}

// ShellState receives a reference to a controller that is still being built. Its constructor must
// not call state() or data(), since m_ptrState is not set yet, nor getInstance, since the global
// pointer is still null and a second controller would be made.
KZShellController::KZShellController() : m_ptrState(std::make_unique<ShellState>(*this)) {
    for (const char* key : {SettingKey::kStartSeasonEventFired, SettingKey::kEndSeasonEventFired})
        settings().setFlag(key, settings().flag(key));
    settings().flush();
}

// Defined here, where ShellState is a complete type, because the unique_ptr has to delete it.
KZShellController::~KZShellController() = default;

// The method is const, but the reference it returns is not: constness stops at the pointer, so a
// caller with a const controller can still change the game's data.
ShellGameData& KZShellController::data() const {
    return m_ptrState->data;
}

const ScreenPresenter& KZShellController::screens() const {
    return m_ptrState->screens;
}

// As with the other getters that use get(), the object still belongs to the game data. Callers
// must not delete it, and should fetch it again after a reset, not keep the pointer.
MOXUserDataController* KZShellController::getUserDataControllerObject() const {
    return data().user.get();
}

CTeamData* KZShellController::getUserTeamModelObject() const {
    return data().userTeam();
}

MOXStaticGameDataController* KZShellController::getStaticGameDataController() const {
    return data().league.get();
}

MOXActiveGameDataController* KZShellController::getActiveGameDataController() const {
    return data().activeGame.get();
}

MOXDivisionController* KZShellController::getDivisionController() const {
    return data().division.get();
}

MOXStaffDataController* KZShellController::getStaffDataController() const {
    return data().staff.get();
}

MOXEnergySystemController* KZShellController::getEnergySystemControllerObject() const {
    return data().energy.get();
}

MOXAllStarDataController* KZShellController::getAllStarDataControllerObject() const {
    return data().stars.get();
}

MOXUpsellDataController* KZShellController::getUpsellsDataControllerObject() const {
    return data().upsells.get();
}

MOXBonusDataController* KZShellController::getBonusDataControllerObject() const {
    return data().bonus.get();
}

MOXAppearanceDataController* KZShellController::getAppearanceDataController() const {
    return data().appearance.get();
}

MOXFirstRunProcessController* KZShellController::getFirstRunProcessController() const {
    return data().firstRun;
}

MOXRewardSummaryData* KZShellController::getRewardSummaryData() const {
    return data().rewardRules;
}

MOXCurrencyData* KZShellController::getCurrencyData() const {
    return data().currency;
}

Dictionary* KZShellController::getSkillPointsData() const {
    return data().skillPoints;
}

MOXHelpHUDData* KZShellController::getHelpHUDData() const {
    return data().help;
}

MOXPostMatchScreensModel* KZShellController::getPostMatchScreensDataModel() const {
    return state().postMatch;
}

UIOverlaysManager* KZShellController::getUIOverlaysManager() const {
    return state().overlays;
}

// The wrapper is part of the state itself, so this pointer is not null and is valid as long as the
// controller.
HttpManagerWrapper* KZShellController::getHttpManagerWrapperObject() const {
    return &state().http;
}

bool KZShellController::isAppLoading() const {
    return state().appLoading;
}

bool KZShellController::doesActiveDataControllerExists() const {
    return data().activeGame != nullptr;
}

// Callers can ask for the state without checking for a division first, because a missing
// controller is answered with NoDivision.
DivisionState KZShellController::getCurrentDivisionState() const {
    return data().division ? data().division->getCurrentDivisionState() : DivisionState::NoDivision;
}

e_ScreenName KZShellController::getOpeningScreenName() const {
    return state().openingScreen;
}

// Only stores the choice; no screen is opened here.
void KZShellController::setOpeningScreenName(e_ScreenName a_eScreen) {
    state().openingScreen = a_eScreen;
}

// getInstance returns the controller whatever initializeShellController reports, so this is where
// a caller learns that loading failed.
bool KZShellController::isGameLoaded() const {
    return data().isLoaded();
}
