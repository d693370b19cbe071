#pragma once

#include "match/delivery/ManualPlayData.h"

/// Turns the raw result of the user's tap into the ball's result.
class ManualPlayManager : public PlayConditionsHolder {
public:
    /// Reads the packaged table.
    ManualPlayManager();
    /// Without a sound table every ball is a dot.
    explicit ManualPlayManager(const engine::Dictionary* a_ptrTable);

    /// In the tutorial the raw result stands.
    int getShotResult(int a_iBatting, int a_iBowling, int a_iRawResult) const;

private:
    std::optional<ManualPlayData> m_data;
};
