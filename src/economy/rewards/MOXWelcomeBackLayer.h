#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

/// A gift of dollars and then tokens, for a player who comes back when reminded.
class MOXWelcomeBackLayer : public MOXBaseLayer {
public:
    static MOXWelcomeBackLayer* create(NavigationCallback a_navigation, HUDCallback a_hud);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud);

    void setCollectRewardCallback(CollectCurrencyCallback a_callback) { m_fnCollect = std::move(a_callback); }

protected:
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    struct Gift;
    void collect();
    void fly(const Gift& a_gift);

    CollectCurrencyCallback m_fnCollect;
    /// The gift whose coins are in the air.
    const Gift* m_ptrFlying = nullptr;
};
