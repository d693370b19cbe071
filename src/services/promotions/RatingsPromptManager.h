#pragma once

#include <set>
#include <string>

#include "engine/Engine.h"

/// Knows, from the remote `FileName::kRatings`, which versions of the game must not ask for a rating.
class RatingsPromptManager {
public:
    RatingsPromptManager();

    bool isRatingPromptEnable(const std::string& a_strVersion) const;

private:
    bool initializeRatingsPromptManager(const engine::Array* a_ptrStores);

    std::set<std::string> m_switchedOffVersions;
};
