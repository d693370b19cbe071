#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXAllStarsGoal;
class MOXGoalModel;
class MOXGoalsPresentationModel;
class MOXPlayerNode;
enum class GoalType;

/// The running goals of the owner, the bookmaker and a rival star, and their rewards.
class MOXGoalsLayer : public MOXBaseLayer {
public:
    static MOXGoalsLayer* create(MOXGoalsPresentationModel* a_ptrModel, NavigationCallback a_navigation,
                                 HUDCallback a_hud);
    bool init(MOXGoalsPresentationModel* a_ptrModel, NavigationCallback a_navigation, HUDCallback a_hud);

    void setAddCurrencyCallback(CollectCurrencyCallback a_callback) { m_fnAddCurrency = std::move(a_callback); }
    void setUpgradeUserGoalCallback(std::function<void(GoalType)> a_callback) { m_fnNextGoal = std::move(a_callback); }
    void show() override;

    /// In dollars.
    int calculateActualReward(GoalType a_eType, const std::string& a_strReward) const;

protected:
    void rewardAnimCompleted(const std::string& a_strKey) override;

private:
    /// Null when the giver has no goal to show.
    MOXGoalModel* getGoal(GoalType a_eType) const;
    /// An all-star race is running, but its rival is not among the stars of the game.
    bool isRaceWithoutRival(GoalType a_eType) const;
    void loadScreenAssets();
    void showGoal(GoalType a_eType);
    void showRace(const MOXAllStarsGoal& a_race);
    void collect(GoalType a_eType);
    void dismissRace();

    engine::Ref<MOXGoalsPresentationModel> m_ptrModel;
    engine::Ref<MOXPlayerNode> m_ptrRivalPortrait;
    CollectCurrencyCallback m_fnAddCurrency;
    std::function<void(GoalType)> m_fnNextGoal;
};
