#pragma once

#include "engine/Engine.h"

/// What the two sides bring to every ball of an innings, besides the striker and the bowler.
struct PlayConditions {
    int m_iBattingCoachLevel = 0;
    int m_iBowlingCoachLevel = 0;
    float m_fAverageFieldingSkill = 0.0f;
};

/// What both outcome tables are told of an innings' conditions, one setter each.
class PlayConditionsHolder {
public:
    void setBattingCoachLevel(int a_iLevel) { m_conditions.m_iBattingCoachLevel = a_iLevel; }
    void setBowlingCoachLevel(int a_iLevel) { m_conditions.m_iBowlingCoachLevel = a_iLevel; }
    void setAverageFieldingSkill(float a_fSkill) { m_conditions.m_fAverageFieldingSkill = a_fSkill; }
    void setConditions(const PlayConditions& a_conditions) {
        setBattingCoachLevel(a_conditions.m_iBattingCoachLevel);
        setBowlingCoachLevel(a_conditions.m_iBowlingCoachLevel);
        setAverageFieldingSkill(a_conditions.m_fAverageFieldingSkill);
    }

protected:
    PlayConditions m_conditions;
};

/// The chance, in percent, that some points of skill change a ball's result.
struct SkillChance {
    float m_fMultiplier = -1.0f;
    float m_fCeiling = -1.0f;
    /// A chance below this is no chance at all.
    float m_fFloor = -1.0f;

    /// Invalid for a missing block.
    static SkillChance read(const engine::Dictionary* a_ptrBlock);
    bool isValid() const { return m_fMultiplier >= 0 && m_fCeiling >= 0 && m_fFloor >= 0; }
    int percentFor(float a_fPoints) const;
    /// Draws. Even a certainty fails once in a hundred.
    bool strikes(float a_fPoints) const;
};

/// A result one step better or worse for the batsman. Runs never become a wicket, nor a dot runs.
int modifyShotResult(int a_iResult, bool a_bUp);
/// A result after good fielding, which saves one run but cannot stop a six.
int modifyShotResultForFielding(int a_iResult);

/// Tells the match controller a ball's result before skill and fielding changed it.
void announceRawResult(int a_iResult);
