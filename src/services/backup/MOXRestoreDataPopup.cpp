/*
 * Puts the restore question on screen and turns the answer into a log entry, an event and a move
 * to another screen. The question itself is a confirmation layer placed inside this popup; both of
 * its buttons end in the same answer step. No save is touched here: a yes leads to the loading
 * screen, and a no is announced by an event before the popup closes.
 */
#include "services/backup/MOXRestoreDataPopup.h"

#include <climits>

#include "framework/KZCommonController.h"
#include "framework/ScreenName.h"
#include "framework/screens/MOXConfirmationLayer.h"
#include "services/analytics/KZEventLogger.h"
#include "services/backup/MOXDataBackupController.h"

MOXRestoreDataPopup* MOXRestoreDataPopup::create(NavigationCallback a_navigation, HUDCallback a_hud,
                                                 const std::string& a_strUserId) {
    return createScreen<MOXRestoreDataPopup>("MOXRestoreDataPopup", std::move(a_navigation), std::move(a_hud),
                                             a_strUserId);
}

bool MOXRestoreDataPopup::init(NavigationCallback a_navigation, HUDCallback a_hud, const std::string& a_strUserId) {
    if (!MOXBaseLayer::init(a_navigation, a_hud)) return false;
    m_strUserId = a_strUserId;
    buildScreen("restore_data_popup");
    setScreenName(e_ScreenName::RestoreDataPopup);

    // The callbacks are moved away here, so the base class must have been given its own above;
    // after this line both parameters are spent.
    MOXConfirmationLayer* question = MOXConfirmationLayer::create(std::move(a_navigation), std::move(a_hud));
    if (!question) return false;
    question->removeLayerOffset();
    question->setConfirmationTitleLabel(copyText("restore_data_confirmation_title"));
    question->setConfirmationDescLabel(copyText("restore_data_confirmation_message"));
    question->setConfirmationYesCallback([this] { answer(true); });
    question->setCOnfirmationNoCallback([this] { answer(false); });
    getContentNode()->addChild(question, INT_MAX - 1);
    question->displayConfirmationLayer(true);
    return true;
}

void MOXRestoreDataPopup::answer(bool a_bRestore) {
    eventLogger().logRestorePromptResponseEvent(m_strUserId, a_bRestore);
    // Only a refusal is dispatched. A yes leaves the offer as it stands, because the restore may
    // still fail.
    if (!a_bRestore) engine::events().dispatch(MOXDataBackupController::kOfferDeclinedEvent);
    navigateTo(a_bRestore ? e_ScreenName::BackupDataLoading : e_ScreenName::CloseScreen);
}
