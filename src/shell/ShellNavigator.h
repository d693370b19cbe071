#pragma once

#include "engine/Engine.h"
#include "framework/ScreenName.h"

class KZShellController;
class ScreenPresenter;
class ShellGameData;
class UIOverlay;
struct ShellState;

/// Answers one navigation request. Screens never open each other: a screen names a target, or reports that it is done,
/// and this decides what comes next, builds it, and gives it its data and callbacks.
class ShellNavigator {
public:
    /// `a_ptrSender` is the screen that asks, if any.
    explicit ShellNavigator(KZShellController& a_shell, UIOverlay* a_ptrSender = nullptr,
                            engine::Object* a_ptrPayload = nullptr);

    void navigate(e_ScreenName a_eTarget);
    void rewardSummaryDone();

private:
    // The decisions.
    void open(e_ScreenName a_eTarget);
    void senderDone();
    void openWithPayload(e_ScreenName a_eTarget);
    void closeSender();
    void goHome();
    void backUpAndGoHome();
    void teamConfirmed();
    /// The pre-match screen's play button: the match, or what it needs first. Nothing happening is never silent.
    void preMatchDone();
    void startFromPreMatch();
    void tellWhyNoMatch() const;
    void coinTossDone();
    void discardResultForRematch();
    void recruitmentDone();
    void restoreDone();

    // The screens that need more than a `create`.
    void openIntroduceAssistant();
    void openSelectTeam();
    void openPreMatch();
    void openMatchSummary();
    void openRewardSummary();
    void openPostSeasonSummary();
    void openRankings();
    void openRankingsSummary();
    void openReSignPlayers();
    void openAllStarCard();
    void openNegotiations();
    void openStaff();
    void openStaffMember();
    void openBuyAssistant();
    void openTeamPlayerPopup();
    void openMorePlayers();
    void openReplacePlayer();
    void openAppearanceHome();
    void openAppearancePages();
    void openSkillUpgrade();
    void openShareProfile();
    void openGoals();
    void openNotEnoughEnergy();
    void openSettings();
    void openSpecialBatInfo();

    template <class T>
    T* payload() const {
        return engine::cast<T>(m_ptrPayload);
    }
    template <class Enum>
    std::optional<Enum> payloadAs() const {
        const auto* boxed = payload<engine::Integer>();
        return boxed ? std::optional(static_cast<Enum>(boxed->value())) : std::nullopt;
    }

    KZShellController& m_shell;
    ShellState& m_state;
    ShellGameData& m_data;
    const ScreenPresenter& m_screens;
    UIOverlay* m_ptrSender;
    e_ScreenName m_eSender;
    /// Held here, since it may belong to a screen that the request closes.
    engine::Ref<engine::Object> m_ptrPayload;
};
