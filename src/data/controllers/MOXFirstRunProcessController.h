#pragma once

#include "data/controllers/FirstRunState.h"

/// Remembers the player's progress through the first run. Every step is saved at once, and sets its state whatever
/// the state was before.
class MOXFirstRunProcessController {
public:
    MOXFirstRunProcessController();

    FirstRunState getFirstRunState() const { return m_eState; }
    bool isFirstRunComplete() const { return m_eState == FirstRunState::Ended; }
    bool getIsFirstBonusCollected() const { return m_bFirstBonusCollected; }

    void gameIntroShown() { enter(FirstRunState::IntroShown); }
    void appearanceProcessCompleted() { enter(FirstRunState::AppearanceDone); }
    /// Also switches on the music, which stays off until a team is chosen.
    void userTeamSelected();
    void firstMatchPlayed() { enter(FirstRunState::FirstMatchPlayed); }
    void secondMatchPlayed() { enter(FirstRunState::SecondMatchPlayed); }
    void thirdMatchPlayed() { enter(FirstRunState::ThirdMatchPlayed); }
    void firstFinalPlayed() { enter(FirstRunState::FirstFinalPlayed); }
    void firstDivisionEnded() { enter(FirstRunState::FirstDivisionEnded); }
    void secondDivisionStarted() { enter(FirstRunState::SecondDivisionStarted); }
    void firstRunEnded() { enter(FirstRunState::Ended); }
    void firstRewardCollected();

    bool saveFirstRunProcess() const;

private:
    void enter(FirstRunState a_eState);

    FirstRunState m_eState = FirstRunState::Started;
    bool m_bFirstBonusCollected = false;
};
