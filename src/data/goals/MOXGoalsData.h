#pragma once

#include "data/goals/MOXAllStarsGoal.h"
#include "data/goals/MOXBookmakersGoal.h"
#include "data/goals/MOXOwnersGoal.h"

/// The goal table: each giver's goals in the order in which they are set.
class MOXGoalsData : public engine::Object {
public:
    static constexpr const char* kVersionKey = "version";

    static MOXGoalsData* create(const engine::Dictionary* a_ptrTable);
    bool init(const engine::Dictionary* a_ptrTable);

    const std::vector<engine::Ref<MOXOwnersGoal>>& getOwnerGoalsList() const { return m_ownerGoals; }
    const std::vector<engine::Ref<MOXBookmakersGoal>>& getBookMakerGoalsList() const { return m_bookmakerGoals; }
    const std::vector<engine::Ref<MOXAllStarsGoal>>& getAllStarGoalsList() const { return m_allStarGoals; }
    std::vector<MOXGoalModel*> getGoals(GoalType a_eType) const;
    int getGoalsDataVersionNumber() const { return m_iVersion; }

    /// The progress file, and the way back. Entries of goals that the table no longer has are passed over.
    engine::Dictionary* getProgressData() const;
    /// False when a giver's list is missing.
    bool restoreProgress(const engine::Dictionary* a_ptrProgress);

private:
    std::vector<engine::Ref<MOXOwnersGoal>> m_ownerGoals;
    std::vector<engine::Ref<MOXBookmakersGoal>> m_bookmakerGoals;
    std::vector<engine::Ref<MOXAllStarsGoal>> m_allStarGoals;
    int m_iVersion = 0;
};
