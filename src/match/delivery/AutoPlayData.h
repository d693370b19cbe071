#pragma once

#include "match/delivery/ShotOutcomes.h"

/// For each pair of batting and bowling skill, the results from which a computer batsman's ball is drawn.
class AutoPlayData {
public:
    static std::optional<AutoPlayData> create(const engine::Dictionary& a_table);

    /// Skills beyond the table count as its nearest. kInvalidShotResult when it still has no results for the pair.
    int getShotResult(int a_iBatting, int a_iBowling) const;
    /// The chance that the fielders save a run.
    float getFieldingMultiplier() const { return m_fielding.m_fMultiplier; }
    float getFieldingCeiling() const { return m_fielding.m_fCeiling; }
    float getFieldingFloor() const { return m_fielding.m_fFloor; }

private:
    struct Skills {
        int m_iBatting = 0;
        int m_iBowling = 0;

        auto operator<=>(const Skills&) const = default;
    };

    bool parseMatchupsInfo(const engine::Array* a_ptrMatchups);
    bool parseShotResults(const engine::Dictionary* a_ptrCategories);
    bool parseFieldingInfo(const engine::Dictionary* a_ptrBlock);
    int getRandomShotResult(const std::string& a_strCategory) const;

    std::map<Skills, std::string> m_categoryBySkills;
    std::map<std::string, std::vector<int>> m_resultsByCategory;
    Skills m_lowest{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    Skills m_highest;
    SkillChance m_fielding;
};
