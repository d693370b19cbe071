/*
 * Reads and writes one match's record directly in the dictionary it was given.
 */
#include "season/Fixture.h"

#include "data/records/FixtureKeys.h"
#include "data/records/RecordFields.h"

bool Fixture::isOpen() const {
    // An empty winner is not enough: the key itself must be present.
    return FieldReader(m_ptrInfo).has(FixtureKey::kWinningTeam) && getWinnerId().empty();
}

std::string Fixture::getWinnerId() const {
    return FieldReader(m_ptrInfo).text(FixtureKey::kWinningTeam);
}

void Fixture::setWinnerId(const std::string& a_strTeamId) {
    if (m_ptrInfo) m_ptrInfo->setText(FixtureKey::kWinningTeam, a_strTeamId);
}

std::string Fixture::getTeamId(int a_iSide) const {
    // A side's own dictionary wins even if its id is still empty; the flat ids serve matches
    // without one. Any side but 1 counts as 2.
    if (const auto* side = getSide(a_iSide)) return side->text(FixtureKey::kId);
    return FieldReader(m_ptrInfo).text(a_iSide == 1 ? FixtureKey::kTeam1Id : FixtureKey::kTeam2Id);
}

bool Fixture::involves(const std::string& a_strTeamId) const {
    return getTeamId(1) == a_strTeamId || getTeamId(2) == a_strTeamId;
}

engine::Dictionary* Fixture::getSide(int a_iSide) const {
    return FieldReader(m_ptrInfo).dictionary(a_iSide == 1 ? FixtureKey::kTeam1 : FixtureKey::kTeam2);
}
