#pragma once

#include "match/delivery/ManualPlayData.h"

/// Turns the raw result of the user's tap into the ball's result.
class ManualPlayManager {
public:
    /// Reads the packaged table.
    ManualPlayManager();
    /// Without a sound table every ball is a dot.
    explicit ManualPlayManager(const engine::Dictionary* a_ptrTable);

    void setBattingCoachLevel(int a_iLevel) { m_conditions.m_iBattingCoachLevel = a_iLevel; }
    void setBowlingCoachLevel(int a_iLevel) { m_conditions.m_iBowlingCoachLevel = a_iLevel; }
    void setAverageFieldingSkill(float a_fSkill) { m_conditions.m_fAverageFieldingSkill = a_fSkill; }
    void setConditions(const PlayConditions& a_conditions) {
        setBattingCoachLevel(a_conditions.m_iBattingCoachLevel);
        setBowlingCoachLevel(a_conditions.m_iBowlingCoachLevel);
        setAverageFieldingSkill(a_conditions.m_fAverageFieldingSkill);
    }
    /// In the tutorial the raw result stands.
    int getShotResult(int a_iBatting, int a_iBowling, int a_iRawResult) const;

private:
    std::optional<ManualPlayData> m_data;
    PlayConditions m_conditions;
};
