#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class CPlayerData;
class MOXMatchRewardsPresentationModel;

/// The rewards of a match, in the order in which they are paid.
enum class RewardPanelType { MatchFee, WinBonus, SixesBonus, CenturiesBonus, None };

/// The reward whose panel has this element name; None for any other element.
RewardPanelType convertStrToPanelType(std::string_view a_strName);
bool getIsRewardPanelAsset(std::string_view a_strName);

/// Pays the player for a match, one reward after another. Nothing is saved until the last has landed, so that a game
/// stopped on the way offers all of them again.
class MOXRewardSummaryLayer : public MOXBaseLayer {
public:
    /// Without a model there is nothing to collect.
    static MOXRewardSummaryLayer* create(NavigationCallback a_navigation, HUDCallback a_hud,
                                         CollectCurrencyCallback a_fnCollect,
                                         const MOXMatchRewardsPresentationModel* a_ptrModel);
    bool init(NavigationCallback a_navigation, HUDCallback a_hud, CollectCurrencyCallback a_fnCollect,
              const MOXMatchRewardsPresentationModel* a_ptrModel) {
        return initializeRewardSummaryLayer(std::move(a_navigation), std::move(a_hud), std::move(a_fnCollect),
                                            a_ptrModel);
    }
    bool initializeRewardSummaryLayer(NavigationCallback a_navigation, HUDCallback a_hud,
                                      CollectCurrencyCallback a_fnCollect,
                                      const MOXMatchRewardsPresentationModel* a_ptrModel);

    /// Where in the career the screen was seen, for the logs of a video watched from it.
    void setDataForRewardedVideoLogs(int a_iDivisionNumber, int a_iSeasonNumber) {
        m_iDivisionNumber = a_iDivisionNumber;
        m_iSeasonNumber = a_iSeasonNumber;
    }
    int getDivisionNumberForLogs() const { return m_iDivisionNumber; }
    int getSeasonNumberForLogs() const { return m_iSeasonNumber; }

private:
    void onEnter() override;
    void addElement(engine::Dictionary* a_ptrEntry, engine::Node* a_ptrParent) override;
    void rewardAnimCompleted(const std::string& a_strKey) override;
    void setHelpHUDVisible(bool a_bOpen) override;

    void loadScreenAssets(const MOXMatchRewardsPresentationModel* a_ptrModel);
    /// Puts a reward's amount and its currency icon side by side, in a node of their own, the amount on the right.
    engine::Node* getCurrencyLabelAndRewardNode(engine::Node* a_ptrIcon, engine::Node* a_ptrLabel) const;
    bool hasRewards() const;
    void collectBtnCallback(engine::MenuItem* a_ptrSender);
    void payNextReward();
    /// What has been paid so far, beside the icons that the flights aim at.
    void showTakings();
    void goToNextScreen();
    void panelHelpPressedCallback(RewardPanelType a_ePanel);
    void populateHelpDataForPanel(RewardPanelType a_ePanel);

    CollectCurrencyCallback m_fnCollect;
    std::array<int, static_cast<std::size_t>(RewardPanelType::None)> m_amounts{};
    /// The first reward that has not been paid.
    std::size_t m_iStep = 0;
    /// Null until the payout begins.
    engine::MenuItem* m_ptrPressedButton = nullptr;
    int m_iDivisionNumber = 0;
    int m_iSeasonNumber = 0;
};
