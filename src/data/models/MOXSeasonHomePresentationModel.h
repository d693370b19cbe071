/*
 * Stores the values that the season home displays and hands them back, with almost no logic of its
 * own. Whoever fills it calls one setter for each value, and the screen reads through the matching
 * getters. Nothing is worked out from anything else: the table is not sorted, the counts are not
 * compared, and a semi-final does not feed the final. The filler must therefore refresh every
 * value that a played match has changed.
 */
#pragma once

#include <string>

#include "data/records/CTeamData.h"
#include "data/records/DivisionState.h"
#include "engine/Engine.h"

/// What the season home shows of the running season. The season engine fills it; it only stores.
///
/// The names and colours of a knock-out are empty while its teams are open.
class MOXSeasonHomePresentationModel : public engine::Object {
public:
    // The number ties a name to its colour: name1 goes with colour1, and name2 with colour2.
    struct Pairing {
        std::string name1;
        std::string name2;
        std::string colour1;
        std::string colour2;
    };

    // A new model reads as a season that is over, with no table, no names and 0 matches. Those are
    // the field defaults, so fill it before showing it.
    static MOXSeasonHomePresentationModel* create() { return engine::make<MOXSeasonHomePresentationModel>(); }

    /// The badge's file name.
    const std::string& getDivisionImage() const { return m_strDivisionImage; }
    // Pass the name without its extension: "badge" is stored as "badge.png". Passing back what
    // getDivisionImage() returned would give "badge.png.png", and an empty name gives ".png", so
    // an empty check on the getter does not tell whether a badge was set.
    void setDivisionImage(const std::string& a_strName) { m_strDivisionImage = a_strName + ".png"; }
    DivisionState getCurrentDivisionState() const { return m_eState; }
    void setCurrentDivisionState(DivisionState a_eState) { m_eState = a_eState; }
    /// The points table, leader first.
    const TeamList& getTeamsArray() const { return m_table; }
    // The order is taken as given, so the caller must already have put the leader first.
    void setTeamsArray(const TeamList& a_table) { m_table = a_table; }
    const std::string& getUserTeamName() const { return m_strUserTeamName; }
    void setUserTeamName(const std::string& a_strName) { m_strUserTeamName = a_strName; }
    const std::string& getNextOpponent() const { return m_strNextOpponent; }
    void setNextOpponent(const std::string& a_strName) { m_strNextOpponent = a_strName; }
    int getTotalPoolMatches() const { return m_iTotalPoolMatches; }
    void setTotalPoolMatches(int a_iMatches) { m_iTotalPoolMatches = a_iMatches; }
    int getPoolMatchesPlayed() const { return m_iPoolMatchesPlayed; }
    // The number played is not checked against the total, so the caller must keep the two in step.
    void setPoolMatchesPlayed(int a_iMatches) { m_iPoolMatchesPlayed = a_iMatches; }

    // Name and colour are set by separate calls. Set both whenever a team becomes known or is
    // cleared, or the new name will appear with the colour of the team before it.
    const std::string& getTeam1SemiFinal1() const { return m_semiFinal1.name1; }
    void setTeam1SemiFinal1(const std::string& a_strValue) { m_semiFinal1.name1 = a_strValue; }
    const std::string& getTeam1SemiFinal1Color() const { return m_semiFinal1.colour1; }
    void setTeam1SemiFinal1Color(const std::string& a_strValue) { m_semiFinal1.colour1 = a_strValue; }
    const std::string& getTeam2SemiFinal1() const { return m_semiFinal1.name2; }
    void setTeam2SemiFinal1(const std::string& a_strValue) { m_semiFinal1.name2 = a_strValue; }
    const std::string& getTeam2SemiFinal1Color() const { return m_semiFinal1.colour2; }
    void setTeam2SemiFinal1Color(const std::string& a_strValue) { m_semiFinal1.colour2 = a_strValue; }

    // The second semi-final has storage of its own, so filling the first leaves this one as it
    // was.
    const std::string& getTeam1SemiFinal2() const { return m_semiFinal2.name1; }
    void setTeam1SemiFinal2(const std::string& a_strValue) { m_semiFinal2.name1 = a_strValue; }
    const std::string& getTeam1SemiFinal2Color() const { return m_semiFinal2.colour1; }
    void setTeam1SemiFinal2Color(const std::string& a_strValue) { m_semiFinal2.colour1 = a_strValue; }
    const std::string& getTeam2SemiFinal2() const { return m_semiFinal2.name2; }
    void setTeam2SemiFinal2(const std::string& a_strValue) { m_semiFinal2.name2 = a_strValue; }
    const std::string& getTeam2SemiFinal2Color() const { return m_semiFinal2.colour2; }
    void setTeam2SemiFinal2Color(const std::string& a_strValue) { m_semiFinal2.colour2 = a_strValue; }

    // The finalists must be set explicitly once the semi-finals are decided. Until then these
    // strings stay empty, which is how a reader can tell that the place is open.
    const std::string& getTeam1Final() const { return m_final.name1; }
    void setTeam1Final(const std::string& a_strValue) { m_final.name1 = a_strValue; }
    const std::string& getTeam1FinalColor() const { return m_final.colour1; }
    void setTeam1FinalColor(const std::string& a_strValue) { m_final.colour1 = a_strValue; }
    const std::string& getTeam2Final() const { return m_final.name2; }
    void setTeam2Final(const std::string& a_strValue) { m_final.name2 = a_strValue; }
    const std::string& getTeam2FinalColor() const { return m_final.colour2; }
    void setTeam2FinalColor(const std::string& a_strValue) { m_final.colour2 = a_strValue; }

    // The relegation match uses the same kind of pairing as the other knock-outs, and its strings
    // too are empty until they are set.
    const std::string& getTeam1Relegation() const { return m_relegation.name1; }
    void setTeam1Relegation(const std::string& a_strValue) { m_relegation.name1 = a_strValue; }
    const std::string& getTeam1RelegationColor() const { return m_relegation.colour1; }
    void setTeam1RelegationColor(const std::string& a_strValue) { m_relegation.colour1 = a_strValue; }
    const std::string& getTeam2Relegation() const { return m_relegation.name2; }
    void setTeam2Relegation(const std::string& a_strValue) { m_relegation.name2 = a_strValue; }
    const std::string& getTeam2RelegationColor() const { return m_relegation.colour2; }
    void setTeam2RelegationColor(const std::string& a_strValue) { m_relegation.colour2 = a_strValue; }

private:
    std::string m_strDivisionImage;
    std::string m_strUserTeamName;
    std::string m_strNextOpponent;
    TeamList m_table;
    // Starts at SeasonOver, so a model that was never filled does not pass for a running pool
    // stage.
    DivisionState m_eState = DivisionState::SeasonOver;
    int m_iTotalPoolMatches = 0;
    int m_iPoolMatchesPlayed = 0;
    Pairing m_semiFinal1;
    Pairing m_semiFinal2;
    Pairing m_final;
    Pairing m_relegation;
};
