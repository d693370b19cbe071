/*
 * Draws a result for a pair of skills in two steps: the pair leads to a category name, and the
 * category to a list of results from which one is picked. create() fills both maps and the
 * fielding numbers from a table, and gives an object only when all three parts parse. Lookups
 * change nothing afterwards.
 */
#include "match/delivery/AutoPlayData.h"

#include "match/MatchTypes.h"

using namespace engine;

std::optional<AutoPlayData> AutoPlayData::create(const Dictionary& a_table) {
    AutoPlayData data;
    if (data.parseMatchupsInfo(a_table.array("matchups")) &&
        data.parseShotResults(a_table.dictionary("shot_results")) &&
        data.parseFieldingInfo(a_table.dictionary("fielding")))
        return data;
    engine::log("ERROR: AutoPlayData::create failed to create an AutoPlayData object.");
    return std::nullopt;
}

bool AutoPlayData::parseMatchupsInfo(const Array* a_ptrMatchups) {
    if (!a_ptrMatchups || a_ptrMatchups->empty()) {
        engine::log("ERROR: Invalid input argument passed to AutoPlayData::parseMatchupsInfo");
        return false;
    }
    for (const Dictionary* matchup : a_ptrMatchups->all<Dictionary>()) {
        // A missing skill reads as -1, which the check below refuses along with real negative
        // numbers.
        const Skills skills{matchup->integer("batting", -1), matchup->integer("bowling", -1)};
        const auto* category = matchup->get<String>("shot_result_array");
        if (skills.m_iBatting < 0 || skills.m_iBowling < 0 || !category) return false;
        m_categoryBySkills[skills] = category->text();
        // The lowest and highest skills seen are kept for getShotResult(), which clamps to them.
        m_lowest = {std::min(m_lowest.m_iBatting, skills.m_iBatting), std::min(m_lowest.m_iBowling, skills.m_iBowling)};
        m_highest = {std::max(m_highest.m_iBatting, skills.m_iBatting),
                     std::max(m_highest.m_iBowling, skills.m_iBowling)};
    }
    // Two matchups for the same pair share one key, so the map ends up smaller than the list and
    // the table is refused.
    return std::ssize(m_categoryBySkills) == a_ptrMatchups->size();
}

bool AutoPlayData::parseShotResults(const Dictionary* a_ptrCategories) {
    if (!a_ptrCategories) {
        engine::log("ERROR: AutoPlayData::initialize failed to find the \"shot_results\" key in the input dictionary");
        return false;
    }
    for (const auto& [name, list] : *a_ptrCategories)
        if (const Array* results = cast<Array>(list))
            for (const String* result : results->all<String>()) m_resultsByCategory[name].push_back(result->asInt());
    return true;
}

bool AutoPlayData::parseFieldingInfo(const Dictionary* a_ptrBlock) {
    if (!a_ptrBlock) engine::log("ERROR: Invalid input argument passed to AutoPlayData::parseFieldingInfo");
    m_fielding = SkillChance::read(a_ptrBlock);
    return m_fielding.isValid();
}

int AutoPlayData::getShotResult(int a_iBatting, int a_iBowling) const {
    auto matchup = m_categoryBySkills.find({a_iBatting, a_iBowling});
    if (matchup == m_categoryBySkills.end()) {
        engine::log(
            "ERROR: AutoPlayData::getShotResult failed to find an object against the key \"bat_%d_bowl_%d\" in "
            "m_ptrSkillsVersusShotCategoryMap",
            a_iBatting, a_iBowling);
        // With batting skills 1 to 10 in the table, 12 is looked up as 10. A gap inside the range
        // is not bridged: the clamped pair is then the same one, and the result is invalid.
        matchup = m_categoryBySkills.find({std::clamp(a_iBatting, m_lowest.m_iBatting, m_highest.m_iBatting),
                                           std::clamp(a_iBowling, m_lowest.m_iBowling, m_highest.m_iBowling)});
    }
    return matchup == m_categoryBySkills.end() ? kInvalidShotResult : getRandomShotResult(matchup->second);
}

int AutoPlayData::getRandomShotResult(const std::string& a_strCategory) const {
    const auto results = m_resultsByCategory.find(a_strCategory);
    if (results != m_resultsByCategory.end()) return engine::random().pick(results->second);
    engine::log("ERROR: Invalid input argument passed to AutoPlayData::getRandomShotResult");
    return kInvalidShotResult;
}
