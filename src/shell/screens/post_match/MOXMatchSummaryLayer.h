#pragma once

#include "framework/screens/MOXBaseLayer.h"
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
                                        const MOXPostMatchScreensModel* a_ptrModel);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, const MOXPostMatchScreensModel* a_ptrModel);

    void setCallbackForShare(ShareCallback a_callback) { m_fnShare = std::move(a_callback); }
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    void loadScreenAssets(const MOXPostMatchScreensModel& a_model);
    void showStage(const MOXPostMatchScreensModel& a_model);
    void populateTeamStats(const std::string& a_strPrefix, const team_match_summary& a_team);
    void showManOfTheMatch(const CPlayerData& a_player);
    void useNextButton(const char* a_strName);
    void shareBtnCallback();
    void sharedCallback();

    ShareCallback m_fnShare;
    std::string m_strManOfTheMatch;
    const char* m_strNextButton = kNextButton;
};
