#pragma once

#include "match/delivery/ShotOutcomes.h"

/// How skill changes the result of a tap: the better of batsman and bowler may move it a step his way, and the
/// fielders may save a run.
class ManualPlayData {
public:
    static std::optional<ManualPlayData> create(const engine::Dictionary& a_table);

    int getShotResult(int a_iBatting, int a_iBowling, float a_fFielding, int a_iRawResult) const;

private:
    SkillChance m_fielding;
    SkillChance m_batting;
    SkillChance m_bowling;
};
