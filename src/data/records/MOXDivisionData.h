#pragma once

#include <string>
#include <vector>

#include "data/records/RecordFields.h"
#include "engine/Engine.h"

/// One rung of the ladder: its badge, its teams and the rules of a season in it.
///
/// `a_ptrParameters` is always the whole table of division parameters, keyed by division id.
class MOXDivisionData : public engine::Object {
public:
    /// The level of the top division; the lowest has level 1.
    static constexpr int kTopLevel = 15;
    /// What a level or the number of a division can be.
    static constexpr FieldRange kRungs{1, kTopLevel};

    /// A division of the running season, with all its rules; null when any is missing.
    static MOXDivisionData* create(const engine::Dictionary* a_ptrInfo, const engine::Dictionary* a_ptrParameters);
    bool init(const engine::Dictionary* a_ptrInfo, const engine::Dictionary* a_ptrParameters);
    /// A division of the ladder, whose rules stay 0 until `initializeMutableDivsionParams`.
    bool init(const engine::Dictionary* a_ptrInfo);
    bool initializeMutableDivsionParams(const engine::Dictionary* a_ptrParameters);
    /// Leaves out the prices, which always come from the parameters.
    engine::Dictionary* toDictionary() const;

    const std::string& getDivisionID() const { return m_strId; }
    /// The badge's image name, without ".png".
    const std::string& getDivisionImage() const { return m_strImage; }
    int getDivisionLevel() const { return m_iLevel; }
    /// The number that the player knows it by: 1 is the top.
    int getDivisionName() const { return m_iName; }

    int getStarPlayersPerTeam() const { return m_iStarPlayers; }
    /// How many times the whole round robin is played.
    int getMatchesPerTeam() const { return m_iMatchesPerTeam; }
    int getStagesOfKOsForFinal() const { return m_iFinalStages; }
    int getStagesOfKOsForRelegation() const { return m_iRelegationStages; }
    int getTotalOvers() const { return m_iOvers; }
    int getOwnerOffer() const { return m_iOwnerOffer; }
    int getRematchCostGroup() const { return m_iRematchCostGroup; }
    int getRematchCostSemi() const { return m_iRematchCostSemi; }
    int getRematchCostFinal() const { return m_iRematchCostFinal; }

    /// The ids of its teams.
    const std::vector<std::string>& getTeamsList() const { return m_teamIds; }
    bool hasTeam(const std::string& a_strTeamId) const;
    bool addTeamToDivision(const std::string& a_strTeamId);
    bool removeTeamFromDivision(const std::string& a_strTeamId);
    /// Puts another team in a team's place in the list.
    void replaceTeam(const std::string& a_strOldId, const std::string& a_strNewId);
    /// Takes out the first team of the list and returns its id; empty when there is none.
    std::string removeRandomTeamFromDivision();

private:
    static void bindIdentity(auto& a_self, auto& a_fields);
    static void bindRules(auto& a_self, auto& a_fields);
    bool readRules(const engine::Dictionary* a_ptrRules);
    bool readPrices(const engine::Dictionary* a_ptrPrices);

    std::string m_strId;
    std::string m_strImage;
    int m_iLevel = 0;
    int m_iName = 0;
    int m_iStarPlayers = 0;
    int m_iMatchesPerTeam = 0;
    int m_iFinalStages = 0;
    int m_iRelegationStages = 0;
    int m_iOvers = 0;
    int m_iOwnerOffer = 0;
    int m_iRematchCostGroup = 0;
    int m_iRematchCostSemi = 0;
    int m_iRematchCostFinal = 0;
    std::vector<std::string> m_teamIds;
};
