/*
 * Draws the progress bar of a running transfer by reading a model it does not own. The backup
 * controller changes that model and dispatches `kUpdateFilesLoader`; each event either redraws the
 * bar or, once the state has left `InProgress`, closes the screen. `setupLoaderSettings` must
 * supply the model first, as events before it are ignored.
 */
#include "services/backup/MOXBackupDataLoadingLayer.h"

#include "framework/EventNames.h"
#include "framework/ScreenName.h"
#include "framework/ScreenState.h"
#include "services/backup/MOXBackupStorageProgressData.h"

using namespace engine;

namespace {

constexpr const char* kFill = "progress_bar_fill";
constexpr float kBarShareOfWidth = 0.4F;

} // namespace

MOXBackupDataLoadingLayer* MOXBackupDataLoadingLayer::create(NavigationCallback a_navigation, HUDCallback a_hud) {
    return createScreen<MOXBackupDataLoadingLayer>("MOXBackupDataLoadingLayer", std::move(a_navigation),
                                                   std::move(a_hud));
}

bool MOXBackupDataLoadingLayer::init(NavigationCallback a_navigation, HUDCallback a_hud) {
    if (!MOXBaseLayer::init(std::move(a_navigation), std::move(a_hud))) return false;
    buildScreen("backup_data_loading_layer");
    setScreenName(e_ScreenName::BackupDataLoading);
    blockTouchesToLowerLayers(true);

    Node* bar = nodeNamed("progress_bar_background");
    // Stretches the bar to two fifths of the visible width: a bar 200 wide on a screen of 1000
    // gets the scale 2. The lower limit of 1 avoids a division by zero.
    bar->setScaleX(kBarShareOfWidth * ScreenState::getInstance()->getVisibleSizeForLayoutManager().width /
                   std::max(bar->width(), 1.0F));
    setTint(kFill, "84d81f");
    listen(EventName::kUpdateFilesLoader, [this] { updateLoader(); });
    return true;
}

void MOXBackupDataLoadingLayer::setupLoaderSettings(const MOXBackupStorageProgressData* a_ptrProgress) {
    m_ptrProgress = a_ptrProgress;
    nodeNamed(kFill)->setScaleX(0);
    const bool isBackup = a_ptrProgress->getStorageOperation() == StorageOperation::Upload;
    // Both messages are in the layout, so the one for the other operation is hidden.
    hideElements({isBackup ? "restoring_data_message" : "backing_up_data_message"});
}

void MOXBackupDataLoadingLayer::updateLoader() {
    if (!m_ptrProgress || m_ptrProgress->getStorageOperation() == StorageOperation::None) return;
    const StorageProgressState state = m_ptrProgress->getProgressState();
    if (state == StorageProgressState::InProgress) {
        // The cast makes this a float division; 3 of 12 files give 0.25, where integers would give
        // 0 until the end.
        nodeNamed(kFill)->setScaleX(static_cast<float>(m_ptrProgress->getHandledFilesCount()) /
                                    MOXBackupStorageProgressData::getTotalNumberOfFiles());
        return;
    }
    const bool isBackup = m_ptrProgress->getStorageOperation() == StorageOperation::Upload;
    // Forgetting the model makes later events return at the top, so the screen reports done once.
    m_ptrProgress = nullptr;
    // A backup ends the same way whether it succeeded or failed.
    if (isBackup) return reportDone();
    if (state == StorageProgressState::Completed) return reportDone(String::create(kRestored));
    showMessageBox(
        "Your backup could not be restored, so nothing has changed. You will be asked again the next time you start "
        "the game.",
        "Not Restored");
    reportDone(String::create(kNotRestored));
}
