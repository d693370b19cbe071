/*
 * Converts the phase, play mode and over counts of a match to and from the top level of the
 * partial-match file. Reading and writing share the same key tables, so a key renamed there is no
 * longer found in files saved before. MatchStartData reads the progress first when a match
 * resumes, and adds its own object to the dictionary written here.
 */
#include "match/records/MatchProgress.h"

#include "match/records/SavedFields.h"

using namespace engine;

namespace {

constexpr const char* kPhaseKey = "match_phase";
constexpr const char* kLastOverFastTrackedKey = "last_over_first_innings_fast_tracked";

/// In the order of match_phase.
constexpr std::array<std::string_view, 5> kPhaseTexts{"coin_toss", "first_innings", "first_innings_completed",
                                                      "second_innings", "second_innings_completed"};

constexpr std::pair<const char*, innings_type> kPlayModeFlags[] = {
    {"user_played_autoplay", innings_type::AutoPlay},
    {"user_played_fasttrack", innings_type::Simulated},
    {"user_played_manually", innings_type::Manual},
};

constexpr SavedFields::Number<PlayModeOvers> kOverCounts[] = {
    {"bat_play_overs", &PlayModeOvers::m_iBattingPlay},
    {"bat_fasttrack_overs", &PlayModeOvers::m_iBattingFastTrack},
    {"bowl_autoplay_overs", &PlayModeOvers::m_iBowlingAutoPlay},
    {"bowl_fastrack_overs", &PlayModeOvers::m_iBowlingFastTrack},
};

} // namespace

std::optional<MatchProgress> MatchProgress::fromDictionary(const Dictionary& a_saved) {
    const std::string phaseText = a_saved.text(kPhaseKey);
    if (phaseText.empty()) return std::nullopt;

    MatchProgress progress;
    // A text outside the table counts as FirstInningsCompleted, unlike a missing one, which yields
    // no progress at all. A known text becomes its index: "second_innings" is found at 3 and cast
    // from 3.
    const auto phase = std::ranges::find(kPhaseTexts, phaseText);
    progress.m_ePhase = phase == kPhaseTexts.end() ? match_phase::FirstInningsCompleted
                                                   : static_cast<match_phase>(phase - kPhaseTexts.begin());
    // If several flags are true, the last one in the table wins; if none is, the mode stays empty.
    for (const auto& [key, mode] : kPlayModeFlags)
        if (a_saved.flag(key)) progress.m_eLastPlayMode = mode;
    SavedFields::readNumbers(a_saved, progress.m_overs, kOverCounts);
    progress.m_bLastOverOfFirstInningsFastTracked = a_saved.flag(kLastOverFastTrackedKey);
    return progress;
}

Dictionary* MatchProgress::toDictionary() const {
    Dictionary* saved = Dictionary::create();
    saved->setText(kPhaseKey, std::string(kPhaseTexts.at(static_cast<std::size_t>(m_ePhase))));
    // An empty mode equals none of the table's modes, so all the flags are written as false and
    // read back as empty.
    for (const auto& [key, mode] : kPlayModeFlags) SavedFields::setFlag(saved, key, m_eLastPlayMode == mode);
    SavedFields::writeNumbers(saved, m_overs, kOverCounts);
    SavedFields::setFlag(saved, kLastOverFastTrackedKey, m_bLastOverOfFirstInningsFastTracked);
    return saved;
}
