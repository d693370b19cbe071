#pragma once

#include <map>

#include "data/economy/MOXEnergyDataForDivision.h"

/// The energy rules of every division, from remote configuration or, where that is silent, the packaged table.
class MOXEnergySystemData : public engine::Object {
public:
    /// Null when an id is listed twice.
    static MOXEnergySystemData* create(const std::vector<std::string>& a_divisionIds);
    bool init(const std::vector<std::string>& a_divisionIds);

    /// Updates the rules in place, so that pointers to them stay good.
    void getUpdatedDataFromRemoteConfig();
    MOXEnergyDataForDivision* getEnergySystemData(const std::string& a_strDivisionId);
    const std::string& getEnergyFileVersion() const { return m_strFileVersion; }

private:
    std::string m_strFileVersion;
    std::map<std::string, MOXEnergyDataForDivision> m_divisions;
};
