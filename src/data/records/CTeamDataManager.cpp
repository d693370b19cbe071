/*
 * Loads the league's teams from a JSON file into one list and turns that list back into a
 * dictionary. A failed parse reaches the initializer as a null array, which leaves the manager
 * empty and marked as not loaded.
 */
#include "data/records/CTeamDataManager.h"

#include "data/records/RecordFields.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

CTeamDataManager::CTeamDataManager() {
    initializeTeamManager(parseTeamDataJSON(FileName::kTeamData));
}

Array* CTeamDataManager::parseTeamDataJSON(const std::string& a_strFileName) {
    if (a_strFileName.empty()) {
        engine::log("ERROR: Invalid input argument passed to CTeamDataManager::parseTeamDataJSON.\n");
        return nullptr;
    }
    const Dictionary* file = parseJSONFileAsDict(a_strFileName, a_strFileName);
    if (!file) {
        engine::log("ERROR: parseJSONFileAsDict failed to parse %s.\nCTeamDataManager::parseTeamDataJSON has failed.\n",
                    a_strFileName.c_str());
        return nullptr;
    }
    return file->array(kTeamsKey);
}

bool CTeamDataManager::initializeTeamManager(const Array* a_ptrTeams) {
    m_teams.clear();
    if (!a_ptrTeams) engine::log("ERROR: Invalid input argument passed to CTeamDataManager::initializeTeamManager\n");
    // The list was cleared first because readTeams only appends. An empty array counts as not
    // loaded, and after a partial failure the readable teams stay in the list although the flag is
    // false.
    m_bLoaded = a_ptrTeams && readTeams(*a_ptrTeams, m_teams) && !m_teams.empty();
    return m_bLoaded;
}

Dictionary* CTeamDataManager::toDictionary() const {
    return FieldWriter().field(kTeamsKey, toDictionaries(m_teams)).dictionary();
}
