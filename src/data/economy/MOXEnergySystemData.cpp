/*
 * Holds one set of energy rules for each division id and refreshes them all from remote
 * configuration, with a packaged JSON table behind it. The ids are fixed in init();
 * getUpdatedDataFromRemoteConfig() then fills in the values and can be run again whenever the
 * configuration changes.
 */
#include "data/economy/MOXEnergySystemData.h"

#include "data/records/RecordFields.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "services/cloud/FirebaseRemoteConfig.h"

using namespace engine;

MOXEnergySystemData* MOXEnergySystemData::create(const std::vector<std::string>& a_divisionIds) {
    return makeInitialised<MOXEnergySystemData>(a_divisionIds);
}

bool MOXEnergySystemData::init(const std::vector<std::string>& a_divisionIds) {
    // A repeated id adds no entry, so the sizes differ: three ids with one repeated leave two
    // entries, and init() fails.
    for (const auto& id : a_divisionIds) m_divisions.try_emplace(id);
    return m_divisions.size() == a_divisionIds.size();
}

void MOXEnergySystemData::getUpdatedDataFromRemoteConfig() {
    const FieldReader file(parseJSONFileAsDict(FileName::kDivisionEnergySystemData, ""));
    const FieldReader packaged(file.dictionary("division_energy_data"));
    // The choice is made key by key, so one division can mix remote and packaged values.
    const auto read = [&](const std::string& a_strKey) {
        const std::string remote = FirebaseRemoteConfig::getInstance()->getKeyValue(a_strKey);
        return remote.empty() ? packaged.text(a_strKey.c_str()) : remote;
    };
    m_strFileVersion = read("file_version");
    for (auto& [id, rules] : m_divisions)
        if (!rules.getUpdatedDataFromRemoteConfig(id, read))
            engine::log(
                "ERROR: Failed to update energy data for division ID %s in "
                "MOXEnergySystemData::getUpdatedDataFromRemoteConfig",
                id.c_str());
}

MOXEnergyDataForDivision* MOXEnergySystemData::getEnergySystemData(const std::string& a_strDivisionId) {
    if (const auto found = m_divisions.find(a_strDivisionId); found != m_divisions.end()) return &found->second;
    engine::log("FATAL ERROR: Failed to find energy system data for division %s", a_strDivisionId.c_str());
    return nullptr;
}
