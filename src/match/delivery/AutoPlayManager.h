#pragma once

#include "match/delivery/AutoPlayData.h"

/// Draws the result of every ball that nobody taps for.
class AutoPlayManager : public PlayConditionsHolder {
public:
    /// Reads the packaged table.
    AutoPlayManager();
    /// Without a sound table every ball is a dot.
    explicit AutoPlayManager(const engine::Dictionary* a_ptrTable);

    /// Always a result that can be recorded.
    int getShotResult(int a_iBatting, int a_iBowling) const;

private:
    std::optional<AutoPlayData> m_data;
};
