#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// Sound, music, controls and accounts.
class MOXSettingsLayer : public MOXBaseLayer {
public:
    static MOXSettingsLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                    const std::string& a_strVersion);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const std::string& a_strVersion);

private:
    void bindButtons();
    void setUpToggles();
    void listenToAccounts();
    void showSignedIn(bool a_bSignedIn);
    void updateFacebookStatusUI();
    /// What an account brings stands in the special bat's place while neither of its buttons shows.
    void showAccountBenefits();
};
