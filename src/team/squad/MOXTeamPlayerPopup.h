#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class CTeamData;

/// One player of the bench, or a special player on offer, with the way into the eleven. A tap beside the card closes
/// it.
class MOXTeamPlayerPopup : public MOXBaseLayer {
public:
    static MOXTeamPlayerPopup* create(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer,
                                      CTeamData* a_ptrTeam, bool a_bSpecial);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrPlayer, CTeamData* a_ptrTeam,
              bool a_bSpecial);

    void setIsTransactionPossibleCallback(IsTransactionPossibleCallback a_callback) {
        m_isTransactionPossible = std::move(a_callback);
    }
    void show() override;

protected:
    void completeCurrencyTransaction(CurrencyTransactionType a_eType) override;
    void onTouchEnded(const engine::Touch& a_touch) override;

private:
    int specialPrice() const;
    /// Only checks the balance: the player is paid for when somebody makes way for him.
    void contractPressed(engine::MenuItem* a_ptrSender);
    void bringIn(engine::MenuItem* a_ptrSender);

    engine::Ref<CPlayerData> m_ptrPlayer;
    IsTransactionPossibleCallback m_isTransactionPossible;
    bool m_bSpecial = false;
    bool m_bTouchEnabled = true;
};
