#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class CTeamData;
class MOXTeamPlayingElevenLayer;

/// Asks which of the eleven makes way for an incoming player. A special player is paid for at that moment.
class MOXReplacePlayerLayer : public MOXBaseLayer {
public:
    static MOXReplacePlayerLayer* create(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam,
                                         CPlayerData* a_ptrIncoming, bool a_bSpecial);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CTeamData* a_ptrTeam, CPlayerData* a_ptrIncoming,
              bool a_bSpecial);

    void setAddSpecialPlayerCallback(AddSpecialPlayerCallback a_callback) { m_addSpecial = std::move(a_callback); }
    /// Also takes the cancel button away.
    void setBackButtonVisible(bool a_bVisible);
    /// After the replacement, every screen above `a_eReturnScreen` closes.
    void setReturnScreenType(e_ScreenName a_eReturnScreen, e_ScreenName a_eOpenerScreen);
    /// The balances that an accepted offer is reported with.
    void setUserAvailableDollarsAndTokens(int a_iDollars, int a_iTokens);
    void show() override;

protected:
    void backButtonPressed(engine::MenuItem* a_ptrSender) override;
    void transitionInComplete() override;

private:
    void replace(CPlayerData* a_ptrLeaving);
    /// Null when he could not be paid for.
    CPlayerData* signSpecialPlayer();

    engine::Ref<CTeamData> m_ptrTeam;
    engine::Ref<CPlayerData> m_ptrIncoming;
    engine::Ref<MOXTeamPlayingElevenLayer> m_ptrEleven;
    AddSpecialPlayerCallback m_addSpecial;
    e_ScreenName m_eReturnScreen = e_ScreenName::ManageTeam;
    e_ScreenName m_eOpenerScreen = e_ScreenName::None;
    int m_iDollars = 0;
    int m_iTokens = 0;
    bool m_bSpecial = false;
    bool m_bDone = false;
};
