/*
 * Builds a batsman's record, either new or from a save, and writes it back to a dictionary. Both
 * ways of creating it end in the same name check, so a record without a short name is refused
 * wherever it comes from. The counters pass through one table of keys and member pointers that
 * loading and saving share, while the state travels as text.
 */
#include "match/records/BatsmanStats.h"

using namespace engine;

namespace {

constexpr const char* kLastNameKey = "lastName";
constexpr const char* kShortNameKey = "shortName";
constexpr const char* kStateKey = "batsmanState";

constexpr std::array<std::pair<BatsmanState, const char*>, 4> kStateTexts{{
    {BatsmanState::Out, "out"},
    {BatsmanState::YetToBat, "x"},
    {BatsmanState::Striker, "striker"},
    {BatsmanState::NonStriker, "non_striker"},
}};

} // namespace

// A new counter needs a row here to be saved and restored. The table sits inside a member function
// because its pointers name private fields.
std::span<const SavedFields::Number<BatsmanStats>> BatsmanStats::savedNumbers() {
    static constexpr SavedFields::Number<BatsmanStats> kNumbers[] = {
        {"battingOrder", &BatsmanStats::m_iBatOrder}, {"foursHit", &BatsmanStats::m_iFoursHit},
        {"sixesHit", &BatsmanStats::m_iSixesHit},     {"ballsFaced", &BatsmanStats::m_iBallsFaced},
        {"runsScored", &BatsmanStats::m_iRunsScored},
    };
    return kNumbers;
}

BatsmanStats* BatsmanStats::create(const std::string& a_strShortName, const std::string& a_strLastName,
                                   BatsmanState a_eState) {
    if (a_strShortName.empty()) {
        engine::log("ERROR: Invalid string input argument(s) passed to BatsmanStats::initialize");
        return nullptr;
    }
    auto* stats = make<BatsmanStats>();
    stats->m_strShortName = a_strShortName;
    stats->m_strLastName = a_strLastName;
    stats->m_eState = a_eState;
    return stats;
}

BatsmanStats* BatsmanStats::create(const Dictionary* a_ptrSaved) {
    if (!a_ptrSaved) {
        engine::log("Invalid input argument passed to BatsmanStats::initialize");
        return nullptr;
    }
    BatsmanStats* stats = create(a_ptrSaved->text(kShortNameKey), a_ptrSaved->text(kLastNameKey),
                                 toBatsmanState(a_ptrSaved->text(kStateKey)));
    // Comes after a null check because the other create returns null for an empty short name.
    if (stats) SavedFields::readNumbers(*a_ptrSaved, *stats, savedNumbers());
    return stats;
}

Dictionary* BatsmanStats::toDictionary() const {
    Dictionary* saved = Dictionary::create();
    saved->setText(kLastNameKey, m_strLastName);
    saved->setText(kShortNameKey, m_strShortName);
    SavedFields::writeNumbers(saved, *this, savedNumbers());
    saved->setText(kStateKey, toString(m_eState));
    return saved;
}

std::string BatsmanStats::toString(BatsmanState a_eState) {
    for (const auto& [state, text] : kStateTexts)
        if (state == a_eState) return text;
    return {};
}

BatsmanState BatsmanStats::toBatsmanState(const std::string& a_strText) {
    for (const auto& [state, text] : kStateTexts)
        if (text == a_strText) return state;
    // Unknown text, including the empty text of a state without a row, reads as a batsman still to
    // come in.
    return BatsmanState::YetToBat;
}

void BatsmanStats::switchStriker() {
    // Out and YetToBat match neither branch; the else keeps the first change from being undone at
    // once.
    if (m_eState == BatsmanState::Striker)
        m_eState = BatsmanState::NonStriker;
    else if (m_eState == BatsmanState::NonStriker)
        m_eState = BatsmanState::Striker;
}
