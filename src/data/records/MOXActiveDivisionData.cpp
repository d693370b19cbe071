/*
 * Joins a season's division with its pool and knock-out fixtures, and writes the three back under
 * the same keys they were read from.
 */
#include "data/records/MOXActiveDivisionData.h"

#include "data/records/RecordFields.h"

using namespace engine;

MOXActiveDivisionData* MOXActiveDivisionData::create(const Dictionary* a_ptrInfo, const Dictionary* a_ptrParameters) {
    if (!a_ptrInfo || !a_ptrParameters) {
        engine::log("ERROR: Invalid input argument(s) passed to MOXActiveDivisionData::create");
        return nullptr;
    }
    auto* season = make<MOXActiveDivisionData>();
    season->m_ptrDivision = MOXDivisionData::create(a_ptrInfo->dictionary(kDivisionKey), a_ptrParameters);
    season->m_ptrPoolMatchups = a_ptrInfo->array(kPoolKey);
    season->m_ptrKnockOutMatchups = a_ptrInfo->dictionary(kKnockOutsKey);
    // All three parts are required here because toDictionary dereferences them without a check.
    if (season->m_ptrDivision && season->m_ptrPoolMatchups && season->m_ptrKnockOutMatchups) return season;
    engine::log("ERROR: Invalid data passed to MOXActiveDivisionData::create");
    return nullptr;
}

Dictionary* MOXActiveDivisionData::toDictionary() const {
    // The fixture containers are copied, so entries later added to or removed from the season's
    // own containers do not change the dictionary returned here.
    return FieldWriter()
        .field(kDivisionKey, m_ptrDivision->toDictionary())
        .field(kPoolKey, make<Array>(*m_ptrPoolMatchups))
        .field(kKnockOutsKey, make<Dictionary>(*m_ptrKnockOutMatchups))
        .dictionary();
}
