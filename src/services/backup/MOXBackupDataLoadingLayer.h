#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXBackupStorageProgressData;

/// Shows how far a backup or a restore has got, and reports done when it ends.
class MOXBackupDataLoadingLayer : public MOXBaseLayer {
public:
    /// The payloads after a restore; a backup ends with none.
    static constexpr const char* kRestored = "reset_game";
    static constexpr const char* kNotRestored = "close_screen";

    static MOXBackupDataLoadingLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    /// The model must outlive the screen.
    void setupLoaderSettings(const MOXBackupStorageProgressData* a_ptrProgress);

private:
    void updateLoader();

    const MOXBackupStorageProgressData* m_ptrProgress = nullptr;
};
