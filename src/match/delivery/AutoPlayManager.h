#pragma once

#include "match/delivery/AutoPlayData.h"

/// Draws the result of every ball that nobody taps for.
class AutoPlayManager {
public:
    /// Reads the packaged table.
    AutoPlayManager();
    /// Without a sound table every ball is a dot.
    explicit AutoPlayManager(const engine::Dictionary* a_ptrTable);

    void setBattingCoachLevel(int a_iLevel) { m_conditions.m_iBattingCoachLevel = a_iLevel; }
    void setBowlingCoachLevel(int a_iLevel) { m_conditions.m_iBowlingCoachLevel = a_iLevel; }
    void setAverageFieldingSkill(float a_fSkill) { m_conditions.m_fAverageFieldingSkill = a_fSkill; }
    void setConditions(const PlayConditions& a_conditions) {
        setBattingCoachLevel(a_conditions.m_iBattingCoachLevel);
        setBowlingCoachLevel(a_conditions.m_iBowlingCoachLevel);
        setAverageFieldingSkill(a_conditions.m_fAverageFieldingSkill);
    }
    /// Always a result that can be recorded.
    int getShotResult(int a_iBatting, int a_iBowling) const;

private:
    std::optional<AutoPlayData> m_data;
    PlayConditions m_conditions;
};
