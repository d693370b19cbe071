/*
 * Asks for a yes or no on one team and leaves through the same screen-change callback either way.
 * Yes hands the team along with the button, while No passes the button alone, so the team argument
 * is what tells the two answers apart. The back key is routed through the No button, which keeps
 * leaving by key and by touch the same.
 */
#include "shell/screens/first_run/MOXSelectTeamConfirmationLayer.h"

#include "data/controllers/MOXStaticGameDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/records/CTeamData.h"
#include "data/records/MOXUserData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "framework/support/TextUtils.h"
#include "services/analytics/KZEventLogger.h"
#include "shell/KZShellController.h"

using namespace engine;

namespace {

constexpr const char* kNoButton = "BTN_no";
constexpr float kTextWidth = 840;

} // namespace

MOXSelectTeamConfirmationLayer* MOXSelectTeamConfirmationLayer::create(NavigationCallback a_navigation,
                                                                       HUDCallback a_hud, CTeamData* a_ptrTeam) {
    auto* popup = makeInitialised<MOXSelectTeamConfirmationLayer>(std::move(a_navigation), std::move(a_hud), a_ptrTeam);
    if (!popup) engine::log("MOXSelectTeamConfirmationLayer failed to init");
    return popup;
}

bool MOXSelectTeamConfirmationLayer::init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam) {
    if (!a_ptrTeam || !MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    eventLogger().logFirstRunProcessEvents("firstrun_team_confirm");
    m_ptrTeam = a_ptrTeam;
    setScreenName(e_ScreenName::SelectTeamConfirmation);
    bindButton("BTN_yes", [this](MenuItem* a_ptrSender) { yesBtnCallback(a_ptrSender); });
    bindButton(kNoButton, [this](MenuItem* a_ptrSender) { noBtnCallback(a_ptrSender); });
    buildScreen("select_team_confirmation_screen");
    // The question must be answered first: touches do not reach the layers underneath.
    blockTouchesToLowerLayers(true);

    setText("select_team_team_name", touppercc("'" + m_ptrTeam->getDisplayName() + "'"), kTextWidth);
    setTextBox("select_team_confirm_label", {kTextWidth, 0});
    return true;
}

void MOXSelectTeamConfirmationLayer::noBtnCallback(MenuItem* a_ptrSender) {
    changeScreenButtonCallback(a_ptrSender);
}

void MOXSelectTeamConfirmationLayer::yesBtnCallback(MenuItem* a_ptrSender) {
    const KZShellController& shell = *KZShellController::getInstance();
    // The id is read before the screen changes, so that the event can name the team being left as
    // well as the one being taken.
    const std::string& oldTeamId = shell.getUserDataControllerObject()->getUserDataModel()->getUserTeamId();
    const CTeamData* oldTeam =
        shell.getStaticGameDataController()->getStaticTeamDataController()->getTeamById(oldTeamId);
    // A user with no known team yet gives a null oldTeam, and the event then carries an empty old
    // name.
    eventLogger().logTeamChangedEvent(oldTeam ? oldTeam->getFullName() : "", m_ptrTeam->getFullName());
    changeScreenButtonCallback(a_ptrSender, m_ptrTeam);
}

void MOXSelectTeamConfirmationLayer::onKeyReleased(Key a_eKey) {
    // Handled as a press of the No button, so a back key does not confirm the team.
    if (isBackKeyForMe(a_eKey)) pressForBackKey(kNoButton);
}
