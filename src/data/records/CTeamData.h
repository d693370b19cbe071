#pragma once

#include <string>

#include "data/records/CPlayerData.h"
#include "data/records/Lists.h"
#include "data/records/TeamKit.h"
#include "engine/Engine.h"

class AllStarPlayerData;

/// One team of the league: its names, kit and coaches, its squad, and its standing in the running division.
///
/// The squad is kept in line-up order: the player at position i has bat order i + 1. The captain may stand anywhere.
class CTeamData : public engine::Object {
public:
    static constexpr int kMaxCoachValue = 5;

    /// Null when the dictionary is null or holds no readable squad.
    static CTeamData* create(const engine::Dictionary* a_ptrInfo);
    engine::Dictionary* toDictionary() const { return toDictionary(m_players); }
    /// The team with `a_lineup` in place of its squad.
    engine::Dictionary* toDictionary(const PlayerList& a_lineup) const;

    const std::string& getTeamId() const { return m_strTeamId; }
    const std::string& getTeamRegion() const { return m_strRegion; }
    const std::string& getFullName() const { return m_strFullName; }
    const std::string& getNickName() const { return m_strNickName; }
    const std::string& getShortName() const { return m_strShortName; }
    /// The full name, a blank and the nickname.
    std::string getDisplayName() const { return m_strFullName + " " + m_strNickName; }

    const TeamKit& getKit() const { return m_kit; }
    const std::string& getCap() const { return m_kit.cap; }
    const std::string& getPads() const { return m_kit.pads; }
    const std::string& getPants() const { return m_kit.pants; }
    const std::string& getPantsSide() const { return m_kit.pantsSide; }
    const std::string& getTorso() const { return m_kit.torso; }
    const std::string& getTorsoTop() const { return m_kit.torsoTop; }
    const std::string& getTorsoSide() const { return m_kit.torsoSide; }
    const std::string& getSleeves() const { return m_kit.sleeves; }
    const std::string& getHair() const { return m_strHair; }
    const std::string& getSkin() const { return m_strSkin; }
    const std::string& getTeamColour1() const { return m_strTeamColour1; }
    const std::string& getTeamColour2() const { return m_strTeamColour2; }
    const std::string& getTeamColour3() const { return m_strTeamColour3; }
    const std::string& getEffectsColour1() const { return m_strEffectsColour1; }
    const std::string& getEffectsColour2() const { return m_strEffectsColour2; }

    int getBattingCoachValue() const { return m_iBattingCoach; }
    int getBowlingCoachValue() const { return m_iBowlingCoach; }
    int getFieldingCoachValue() const { return m_iFieldingCoach; }
    void setBattingCoachValue(int a_iValue) { m_iBattingCoach = a_iValue; }
    void setBowlingCoachValue(int a_iValue) { m_iBowlingCoach = a_iValue; }
    void setFieldingCoachValue(int a_iValue) { m_iFieldingCoach = a_iValue; }
    /// Sets all three coaches, or none when any value is out of range.
    bool overrideUserTeamCoaches(int a_iBatting, int a_iBowling, int a_iFielding);

    CPlayerData* getTeamCaptain() const { return m_ptrCaptain.get(); }
    /// The whole squad.
    const PlayerList& getAllPlayers() const { return m_players; }
    PlayerList& getAllPlayers() { return m_players; }
    /// The playing eleven.
    PlayerList getAllPlayersList() const;

    /// A returning captain takes his bat order back; whoever holds it drops to the end of the squad.
    bool addUserTeamCaptain(CPlayerData* a_ptrCaptain);
    /// A new captain opens the batting.
    bool addUserCaptainForFirstLaunch(CPlayerData* a_ptrCaptain);
    bool addPlayerToUserTeam(AllStarPlayerData* a_ptrStar);
    bool addPlayerToAITeam(AllStarPlayerData* a_ptrStar);
    /// Exchanges the players at two positions (from 0) and announces the new order.
    bool updateBatsmanPositionInTeamLineup(int a_iFrom, int a_iTo);
    /// Picks a computer team's eleven: its five best bowlers and the six best batsmen of the rest.
    void setupAITeamsBattingOrder();

    int getMatchesPlayed() const { return m_iMatchesPlayed; }
    int getDivisionPoints() const { return m_iDivisionPoints; }
    void incrementMatchesPlayed() { ++m_iMatchesPlayed; }
    void incrementDivisionPoints(int a_iPoints) { m_iDivisionPoints += a_iPoints; }

private:
    static void bindFields(auto& a_self, auto& a_fields);
    bool initializeTeamData(const engine::Dictionary& a_info);
    bool appendStar(AllStarPlayerData* a_ptrStar);
    void seatLastPlayerAtHisBatOrder();

    std::string m_strRegion;
    std::string m_strTeamId;
    std::string m_strFullName;
    std::string m_strNickName;
    std::string m_strShortName;
    TeamKit m_kit;
    std::string m_strHair;
    std::string m_strSkin;
    std::string m_strTeamColour1;
    std::string m_strTeamColour2;
    std::string m_strTeamColour3;
    std::string m_strEffectsColour1;
    std::string m_strEffectsColour2;
    int m_iBattingCoach = 0;
    int m_iBowlingCoach = 0;
    int m_iFieldingCoach = 0;
    int m_iMatchesPlayed = 0;
    int m_iDivisionPoints = 0;
    engine::Ref<CPlayerData> m_ptrCaptain;
    PlayerList m_players;
};

/// The first team of the list with that id, or null.
CTeamData* findTeamById(const TeamList& a_teams, const std::string& a_strTeamId);
/// The list without the team of that id.
TeamList teamsOtherThan(const TeamList& a_teams, const std::string& a_strTeamId);
/// Appends a team for each dictionary of the array; false when any of them could not be read.
bool readTeams(const engine::Array& a_teamInfos, TeamList& a_teams);
