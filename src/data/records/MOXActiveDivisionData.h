#pragma once

#include "data/records/MOXDivisionData.h"
#include "engine/Engine.h"

/// The division of the running season with its fixtures (see FixtureKeys.h). What is written into the fixture
/// dictionaries is saved with them.
class MOXActiveDivisionData : public engine::Object {
public:
    static constexpr const char* kDivisionKey = "division";
    static constexpr const char* kPoolKey = "pool_matchups";
    static constexpr const char* kKnockOutsKey = "ko_matchups";

    static MOXActiveDivisionData* create(const engine::Dictionary* a_ptrInfo,
                                         const engine::Dictionary* a_ptrParameters);
    engine::Dictionary* toDictionary() const;

    MOXDivisionData* getDivisionStaticData() const { return m_ptrDivision.get(); }
    engine::Array* getPoolMatchupsList() const { return m_ptrPoolMatchups.get(); }
    engine::Dictionary* getKnockOutMatchupsDictionary() const { return m_ptrKnockOutMatchups.get(); }

private:
    engine::Ref<MOXDivisionData> m_ptrDivision;
    engine::Ref<engine::Array> m_ptrPoolMatchups;
    engine::Ref<engine::Dictionary> m_ptrKnockOutMatchups;
};
