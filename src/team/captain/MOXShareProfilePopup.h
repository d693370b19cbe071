#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;

/// Offers to share a picture of the captain.
class MOXShareProfilePopup : public MOXBaseLayer {
public:
    static MOXShareProfilePopup* create(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain);

    void setCallbackForShare(ShareCallback a_callback);
};
