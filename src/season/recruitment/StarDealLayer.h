#pragma once

#include "data/records/AllStarPlayerData.h"
#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// A screen on which one star player may be signed. Once the matter is settled the agent says how, and closing his
/// help leaves the screen.
class StarDealLayer : public MOXBaseLayer {
public:
    void setBuyStarPlayerCallback(BuyStarPlayerCallback a_callback) { m_buy = std::move(a_callback); }

protected:
    /// `a_strExitButton` is the button through which a settled deal leaves.
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, AllStarPlayerData* a_ptrStar,
              std::string a_strExitButton);

    bool isSettled() const { return m_bSettled; }
    void settle(const std::string& a_strHelpKey, const std::string& a_strName);
    /// Slides the screen out while the agent tells of the signing, and settles.
    void closeDeal(const std::string& a_strName);
    void leave() { changeScreenButtonCallback(buttonNamed(m_strExitButton)); }

    void setHelpHUDVisible(bool a_bOpen) override;

    engine::Ref<AllStarPlayerData> m_ptrStar;
    BuyStarPlayerCallback m_buy;

private:
    std::string m_strExitButton;
    bool m_bSettled = false;
};
