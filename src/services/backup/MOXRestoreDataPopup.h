#pragma once

#include <string>

#include "framework/screens/MOXBaseLayer.h"

/// Asks whether to replace this device's career with the account's backup.
class MOXRestoreDataPopup : public MOXBaseLayer {
public:
    static MOXRestoreDataPopup* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                       const std::string& a_strUserId);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const std::string& a_strUserId);

private:
    void answer(bool a_bRestore);

    std::string m_strUserId;
};
