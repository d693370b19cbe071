#pragma once

#include "data/records/CPlayerData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// Shows a picture of the captain, shares it a moment later, and closes when the device has answered.
class MOXShareProfilePopup : public MOXBaseLayer {
public:
    static MOXShareProfilePopup* create(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain);
    bool init(NavigationCallback a_navigation, CPlayerData* a_ptrCaptain);

    void setCallbackForShare(ShareCallback a_callback) { m_share = std::move(a_callback); }

private:
    engine::Node* createPlayerAvatarForSharing() const;
    void addPreview();
    void shareFinished(bool a_bShared);

    engine::Ref<CPlayerData> m_ptrCaptain;
    ShareCallback m_share;
};
