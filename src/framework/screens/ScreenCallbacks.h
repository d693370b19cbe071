#pragma once

#include <functional>

#include "engine/Engine.h"
#include "framework/ScreenName.h"

class UIOverlay;

/// Asks the shell to open a screen or, with the target `None`, reports that the overlay is done.
using NavigationCallback =
    std::function<void(UIOverlay* a_ptrOverlay, e_ScreenName a_eTarget, engine::Object* a_ptrPayload)>;

/// Tells the shell which bars, and which of the currency bar's buttons, a screen wants.
using HUDCallback = std::function<void(bool a_bCurrencyHUD, bool a_bBottomHUD, bool a_bStoreButton,
                                       bool a_bSettingsButton, e_ScreenName a_eScreen)>;

/// Shows or hides the loading overlay.
using LoaderCallback = std::function<void(bool a_bShow)>;
