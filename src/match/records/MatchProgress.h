#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"

/// How many overs the user's side has played in each mode.
struct PlayModeOvers {
    int m_iBattingPlay = 0;
    int m_iBattingFastTrack = 0;
    int m_iBowlingAutoPlay = 0;
    int m_iBowlingFastTrack = 0;

    bool operator==(const PlayModeOvers&) const = default;
};

/// How far a match has come and how the user has been playing it: the top level of the partial-match file.
struct MatchProgress {
    match_phase m_ePhase = match_phase::FirstInnings;
    /// The mode in which the user's side was last seen playing, from its first completed over on.
    std::optional<innings_type> m_eLastPlayMode;
    PlayModeOvers m_overs;
    bool m_bLastOverOfFirstInningsFastTracked = false;

    /// Nothing when the file names no phase.
    static std::optional<MatchProgress> fromDictionary(const engine::Dictionary& a_saved);
    engine::Dictionary* toDictionary() const;
};
