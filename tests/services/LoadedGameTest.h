#pragma once

#include <gmock/gmock.h>

#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXUserCurrencyData.h"
#include "data/records/MOXUserData.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "services/LoadedGame.h"
#include "services/host/HostNotices.h"
#include "shell/KZShellController.h"
#include "support/DesktopTest.h"

/// A new game on the desktop's stand-ins, with no screen open.
class LoadedGameTest : public DesktopTest {
protected:
    static void loadGame() {
        listenToHostNotices();
        KZShellController::getInstance();
        runSeconds(0.5);
    }

    static MOXUserData& user() { return *loadedUserData(); }
    static int tokens() { return user().getUserCurrencyData()->getAvailableZeltoTokens(); }

    /// What the next launch would find in the wallet.
    static int savedTokens() {
        return engine::make<MOXUserDataController>()->getUserCurrencyData()->getAvailableZeltoTokens();
    }
};
