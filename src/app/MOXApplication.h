#pragma once

#include "engine/Engine.h"

/// The game as the device sees it: launched once, then sent to the background and brought back.
class MOXApplication : public engine::Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Chooses the picture size, the design area and the search paths for the device's screen.
    static void setResourceDirectoryPaths();
    /// Loads the game and opens its first screen. The splash calls it.
    static void startMOXSequence();

    static void updateStateForBackground();
    static void saveDataForBackground();
    static void scheduleAllLocalNotifications();

    /// The player has opened the game from a reminder. Main thread only.
    static void LocalNotificationCallBack();
};
