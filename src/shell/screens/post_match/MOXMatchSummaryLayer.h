#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "match/MatchTypes.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXPostMatchScreensModel;
struct team_match_summary;
enum class DivisionState;

/// The title of a knock-out match; empty for any other.
std::string getDivisionStateImageName(DivisionState a_eState, bool a_bRelegationMatch, int a_iMatchNumber);

/// The result of the match just played, with its best players.
class MOXMatchSummaryLayer : public MOXBaseLayer {
public:
    /// Null without a model.
    static MOXMatchSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                        const MOXPostMatchScreensModel* a_ptrModel, coin_toss_result a_eCoinToss);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXPostMatchScreensModel* a_ptrModel,
              coin_toss_result a_eCoinToss);

    void setCallbackForShare(ShareCallback a_callback) { m_fnShare = std::move(a_callback); }
    void modifyForFirstRunProcess(FirstRunState a_eState) override;
    /// The captain whose place the player's took, named in the first run's last help.
    virtual const std::string& getPreviousCaptainName() const { return m_strPreviousCaptainName; }
    virtual void setPreviousCaptainName(const std::string& a_strName) { m_strPreviousCaptainName = a_strName; }
    coin_toss_result getCoinTossResult() const { return m_eCoinToss; }

private:
    void loadScreenAssets(const MOXPostMatchScreensModel& a_model);
    void showStage(const MOXPostMatchScreensModel& a_model);
    void populateTeamStats(const std::string& a_strPrefix, const team_match_summary& a_team);
    void showManOfTheMatch(const CPlayerData& a_player);
    void useNextButton(const char* a_strName);
    void shareBtnCallback();
    void layerSharedEvent();
    void sharedCallback();

    ShareCallback m_fnShare;
    std::string m_strManOfTheMatch;
    std::string m_strPreviousCaptainName;
    coin_toss_result m_eCoinToss = coin_toss_result::ComputerMatch;
    const char* m_strNextButton = kNextButton;
};
