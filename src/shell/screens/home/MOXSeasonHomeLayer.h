#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CTeamData;
class MOXBonusDataController;
class MOXConfirmationLayer;
class MOXSeasonHomePresentationModel;
class MOXSeasonRankingsData;

/// "01:02:05". The hours go on past 24.
std::string convertSecondsToHMSFormatString(int a_iSeconds);

/// The home of a running season: the table or the finals, and the way to the next match.
class MOXSeasonHomeLayer : public MOXBaseLayer {
public:
    static MOXSeasonHomeLayer* create(MOXBonusDataController* a_ptrBonus, NavigationCallback a_navigation,
                                      HUDCallback a_hud);
    bool initializeHomeScreen(MOXBonusDataController* a_ptrBonus, NavigationCallback a_navigation, HUDCallback a_hud);

    /// Call this before the screen is shown.
    void setPresentationModel(MOXSeasonHomePresentationModel* a_ptrModel);
    /// Both popup callbacks tell whether they opened one. An upsell is offered only when no reward was.
    void setShowRewardPopUpCallback(std::function<bool()> a_callback) { m_fnShowReward = std::move(a_callback); }
    void setShowUpsellCallback(std::function<bool()> a_callback);
    void setQuitCallback(std::function<void()> a_callback) { m_fnQuit = std::move(a_callback); }
    bool getIsShowOverlaysEnabled() const { return true; }
    /// Puts a downloaded picture, which opens the link, in the logo's place.
    void showCrossPromo(const std::string& a_strImageFile, const std::string& a_strLink);

    ~MOXSeasonHomeLayer() override;

    void show() override;
    void onOverlayLoadComplete() override;
    void modifyForFirstRunProcess(FirstRunState a_eState) override;

private:
    void update(float a_fSeconds) override;
    void onKeyReleased(engine::Key a_eKey) override;
    void setHelpHUDVisible(bool a_bOpen) override;
    void addLeagueTable(const MOXSeasonHomePresentationModel& a_model);
    void addFinalsPanel(const MOXSeasonHomePresentationModel& a_model);
    void playButtonPressCallback(engine::MenuItem* a_ptrSender);
    void confirmationYesPressed();
    void confirmationNoPressed();

    MOXBonusDataController* m_ptrBonus = nullptr;
    MOXConfirmationLayer* m_ptrQuitQuestion = nullptr;
    std::function<bool()> m_fnShowReward;
    std::function<bool()> m_fnShowUpsell;
    std::function<void()> m_fnQuit;
    bool m_bUpsellPending = false;
    bool m_bBonusAnnounced = false;
};
