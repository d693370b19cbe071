/*
 * Reads the remote ratings list once, on construction, and collects the versions that our store's
 * entry marks as "off", for later lookups.
 */
#include "services/promotions/RatingsPromptManager.h"

#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "services/promotions/StoreEntries.h"

using namespace engine;

RatingsPromptManager::RatingsPromptManager() {
    if (!initializeRatingsPromptManager(parseJSONFileAsArray(FileName::kRatings, FileName::kRatings))) {
        engine::log("FATAL ERROR: Failed to initialize ratings prompt manager.");
    }
}

bool RatingsPromptManager::isRatingPromptEnable(const std::string& a_strVersion) const {
    // Only listed versions are refused, so an unknown version, or a list that could not be read,
    // leaves the prompt enabled.
    return !m_switchedOffVersions.contains(a_strVersion);
}

bool RatingsPromptManager::initializeRatingsPromptManager(const Array* a_ptrStores) {
    if (!a_ptrStores) {
        engine::log("FATAL ERROR: Invalid argument passed to RatingsPromptManager::initializeRatingsPromptManager");
        return false;
    }
    bool sawStore = false;
    for (const Dictionary* entry : a_ptrStores->all<Dictionary>()) {
        if (!entry->contains("store")) {
            engine::log(
                "FATAL ERROR: Failed to parse store key in RatingsPromptManager::initializeRatingsPromptManager");
            continue;
        }
        // Set for an entry of whichever store, before the filter below: a list that names only
        // other stores is still well formed and does not count as a failure.
        sawStore = true;
        const Dictionary* versions = entry->dictionary("versions");
        if (!isForOurStore(entry) || !versions) continue;
        for (const auto& [version, state] : *versions) {
            if (textOf(state) == "off") m_switchedOffVersions.insert(version);
        }
    }
    return sawStore;
}
