/*
 * Keeps a bowler's figures, ball by ball, and moves them to and from a saved dictionary. The runs,
 * dot or wicket of a ball must be counted first and updateDeliveriesBowled called last, because
 * that call closes the over and judges the maiden. The count of dots in the current over is saved
 * too, so a match resumed in the middle of an over can still yield a maiden.
 */
#include "match/records/BowlerStats.h"

#include "match/MatchTypes.h"

using namespace engine;

namespace {

constexpr const char* kCurrentBowlerKey = "currentBowler";
constexpr const char* kLastNameKey = "lastName";
constexpr const char* kShortNameKey = "shortName";

} // namespace

// Loading and saving both walk these rows, so changing a key cuts off the figure stored under the
// old one.
std::span<const SavedFields::Number<BowlerStats>> BowlerStats::savedNumbers() {
    static constexpr SavedFields::Number<BowlerStats> kNumbers[] = {
        {"bowlingOrder", &BowlerStats::m_iBowlOrder},
        {"dotBalls", &BowlerStats::m_iDotBalls},
        {"oversBowled", &BowlerStats::m_iOversBowled},
        {"runsConceded", &BowlerStats::m_iRunsConceded},
        {"wicketsTaken", &BowlerStats::m_iWicketsTaken},
        {"deliveriesBowled", &BowlerStats::m_iDeliveriesBowled},
        {"dotBalls_current_over", &BowlerStats::m_iDotBallsInCurrentOver},
        {"maiden_overs", &BowlerStats::m_iMaidenOvers},
    };
    return kNumbers;
}

BowlerStats* BowlerStats::create(const std::string& a_strShortName, const std::string& a_strLastName, bool a_bCurrent) {
    if (a_strShortName.empty()) {
        engine::log("ERROR: Invalid string input argument(s) passed to BowlerStats::initialize");
        return nullptr;
    }
    auto* stats = make<BowlerStats>();
    stats->m_strShortName = a_strShortName;
    stats->m_strLastName = a_strLastName;
    stats->m_bCurrentBowler = a_bCurrent;
    return stats;
}

BowlerStats* BowlerStats::create(const Dictionary* a_ptrSaved) {
    if (!a_ptrSaved) {
        engine::log("ERROR: Invalid input argument passed to BowlerStats::initialize");
        return nullptr;
    }
    // The last name may be empty: a captain can go by his first name alone.
    BowlerStats* stats =
        create(a_ptrSaved->text(kShortNameKey), a_ptrSaved->text(kLastNameKey), a_ptrSaved->flag(kCurrentBowlerKey));
    if (stats) SavedFields::readNumbers(*a_ptrSaved, *stats, savedNumbers());
    return stats;
}

Dictionary* BowlerStats::toDictionary() const {
    Dictionary* saved = Dictionary::create();
    SavedFields::setFlag(saved, kCurrentBowlerKey, m_bCurrentBowler);
    saved->setText(kLastNameKey, m_strLastName);
    saved->setText(kShortNameKey, m_strShortName);
    SavedFields::writeNumbers(saved, *this, savedNumbers());
    return saved;
}

int BowlerStats::getTotalBallsBowled() const {
    // 3 overs and 2 balls make 20, with six balls to an over.
    return m_iOversBowled * kBallsPerOver + m_iDeliveriesBowled;
}

void BowlerStats::updateDotBalls() {
    ++m_iDotBalls;
    ++m_iDotBallsInCurrentOver;
}

void BowlerStats::updateWicketsTaken() {
    ++m_iWicketsTaken;
    ++m_iDotBallsInCurrentOver;
}

void BowlerStats::updateDeliveriesBowled() {
    // The sixth ball wraps the count from 5 to 0, and that 0 marks the end of an over.
    m_iDeliveriesBowled = (m_iDeliveriesBowled + 1) % kBallsPerOver;
    if (m_iDeliveriesBowled != 0) return;
    ++m_iOversBowled;
    // Four dots and two wickets add up to 6 and make a maiden; one scoring ball leaves at most 5.
    if (m_iDotBallsInCurrentOver == kBallsPerOver) ++m_iMaidenOvers;
    m_iDotBallsInCurrentOver = 0;
}
