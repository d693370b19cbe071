#pragma once

#include "framework/screens/MOXBaseLayer.h"

class CPlayerData;

/// The toss before a match. The player calls, and then chooses to bat or bowl or is told which; after losing he may
/// watch a video to toss again. It reports done with an `engine::Bool`: whether the player's team bats first.
class MOXCoinTossLayer : public MOXBaseLayer {
public:
    MOXCoinTossLayer();
    ~MOXCoinTossLayer() override;

    /// It opens at the saved step (CoinTossStep.h), and at the start for one that it does not know.
    static MOXCoinTossLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                    CPlayerData* a_ptrOppositionCaptain, const std::string& a_strSavedStep);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CPlayerData* a_ptrOppositionCaptain,
              const std::string& a_strSavedStep);

    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber);

protected:
    void setHelpHUDVisible(bool a_bOpen) override;

private:
    void resumeAt(const std::string& a_strStep);
    void resetAllUIElements();
    void addHeading(const std::string& a_strImage);
    engine::MenuItem* addChoice(const char* a_strName, const std::string& a_strImage, engine::Vec2 a_corner,
                                engine::MenuCallback a_callback);

    void addCoinTossScreen();
    void coinForTossSelected(engine::MenuItem* a_ptrSender, bool a_bHeads);
    void startCoinAnimation(bool a_bHeadsChosen);
    void coinLanded(bool a_bWon);
    void checkResultOfCoinToss(bool a_bWon);
    void showCaptainThinking();

    void tossWon();
    void battingOrderSelected(bool a_bBatFirst);
    void optionSelected(bool a_bBatFirst, bool a_bChosenByPlayer);
    void tossLose();
    void showOpponentsDecision(bool a_bBatFirst);
    void addButtonsAfterCoinOptionSelected(bool a_bBatFirst);
    void startGamePlay(bool a_bBatFirst);

    void listenToRewardedVideo();
    void tryAgainBtnCallback();
    void setTryAgainAndNextButtonVisibility(bool a_bTryAgain, bool a_bNext);
    /// The loading overlay while a video is fetched.
    void setLoaderScreen(bool a_bShow) const { showLoader(a_bShow); }
    void displayHelpHUDForAdFailed();
    void playVideo();
    void videoEnded();

    engine::Ref<CPlayerData> m_ptrOppositionCaptain;
    // Of the step on show
    engine::Menu* m_ptrStepMenu = nullptr;
    /// Try again and next. Null except under the opponent's decision.
    engine::Menu* m_ptrDecisionMenu = nullptr;

    bool m_bWaitingForVideo = false;
    int m_iDivisionNumber = 0;
    int m_iSeasonNumber = 0;
};
