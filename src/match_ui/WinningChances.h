#pragma once

class CTeamData;
class MatchStartData;
class MOXInningsData;

/// Each side's chance of winning, in percent.
struct WinningChances {
    int m_iUser = 0;
    int m_iOpposition = 0;

    bool operator==(const WinningChances&) const = default;
};

/// A side's strength on paper: its coaches, its fielding, and its better batsmen and bowlers.
int calculateHead2HeadSum(const CTeamData& a_team);
/// The chances in proportion to two such strengths, rounded in the user's favour.
WinningChances splitByStrength(int a_iUser, int a_iOpposition);
/// From the run rates of the innings in progress, or on paper while the season's predictor has no data.
WinningChances getWinningChances(const MatchStartData& a_match, const MOXInningsData& a_innings, bool a_bUserBatting);
