/*
 * The goals screen shows a presentation model and reports back through callbacks set after
 * creation.
 */
#pragma once

#include "framework/screens/MOXBaseLayer.h"
#include "shell/ShellCallbacks.h"

class MOXGoalsPresentationModel;
// Declared without its values, which is enough to pass it by value; its underlying type is int.
enum class GoalType;

/// The running goals and their rewards.
class MOXGoalsLayer : public MOXBaseLayer {
public:
    static MOXGoalsLayer* create(MOXGoalsPresentationModel* a_ptrModel, NavigationCallback a_navigation,
                                 HUDCallback a_hud);

    void setAddCurrencyCallback(CollectCurrencyCallback a_callback);
    void setUpgradeUserGoalCallback(std::function<void(GoalType)> a_callback);
};
