#pragma once

#include "match/delivery/AutoPlayData.h"

/// Draws the result of every ball that nobody taps for.
class AutoPlayManager {
public:
    /// Reads the packaged table.
    AutoPlayManager();
    /// Without a sound table every ball is a dot.
    explicit AutoPlayManager(const engine::Dictionary* a_ptrTable);

    void setConditions(const PlayConditions& a_conditions) { m_conditions = a_conditions; }
    /// Always a result that can be recorded.
    int getShotResult(int a_iBatting, int a_iBowling) const;

private:
    std::optional<AutoPlayData> m_data;
    PlayConditions m_conditions;
};
