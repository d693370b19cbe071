/*
 * Holds the outcome of one finished match of the user in a form that screens can read without
 * going back to the match records. The result, the division's facts and the reward inputs go in
 * through create(), and what the screens need is kept in plain fields, two team summaries, a
 * scorecard and the rewards. Both sides use the same summary type, and the getters for single
 * players, names and colours read straight from those two summaries, so they cannot disagree with
 * them.
 */
#pragma once

#include <array>
#include <string>

#include "data/models/animation_type.h"
#include "data/records/DivisionState.h"
#include "engine/Engine.h"
#include "match/records/Player.h"

// Declarations are enough here because these classes appear only behind pointers and Ref. Code
// that calls their members must include their own headers.
class MatchEndData;
class MOXMatchRewardsPresentationModel;
class MOXRewardSummaryData;
class MOXScorecardPresentationModel;
class MOXStaffData;

/// One side's match in brief.
struct team_match_summary {
    // A default entry has no player, an empty name, 0 runs and notOut false. A batsman who was out
    // for 0 has the same runs and flag, so test the player, not the runs, to learn whether the
    // place is filled.
    struct Batsman {
        engine::Ref<Player> player;
        std::string name;
        int runs = 0;
        bool notOut = false;
    };
    /// When only one man bowled, the second has no player, no name and figures of -1.
    struct Bowler {
        engine::Ref<Player> player;
        std::string name;
        // An empty place needs -1 because 0 is a real figure: a bowler can finish with 0 wickets
        // for 0 runs.
        int wickets = -1;
        int runsConceded = -1;
    };

    /// The full name and the nickname on two lines, in capitals.
    std::string name;
    std::string colour;
    int inningsTotal = 0;
    int wicketsLost = 0;
    std::string oversPlayed;
    /// The best, then the second best.
    std::array<Batsman, 2> batsmen;
    // Ordered like the batsmen, with index 0 the best and index 1 the second best. The bowler
    // getters of the model rely on this order.
    std::array<Bowler, 2> bowlers;
};

/// Which animation ends a match. A tie has its own, except in the lowest division, where it shows as a loss.
animation_type chooseMatchEndAnimation(bool a_bWon, bool a_bTied, DivisionState a_eState, bool a_bRelegationMatch,
                                       int a_iDivisionLevel);

/// The user's finished match, condensed for the screens that follow it, with its rewards.
class MOXPostMatchScreensModel : public engine::Object {
public:
    /// After the first season this also saves the rewards, so that they survive a restart until they are paid.
    static MOXPostMatchScreensModel* create(MatchEndData* a_ptrResult, int a_iDivisionLevel,
                                            const std::string& a_strDivisionName, DivisionState a_eState,
                                            bool a_bRelegationMatch, MOXRewardSummaryData* a_ptrRules,
                                            MOXStaffData* a_ptrStaff);

    // The string getters return references to this model's own fields, so copy a string that must
    // outlive the model.
    const std::string& getDivisionName() const { return m_strDivisionName; }
    int getDivisionLevel() const { return m_iDivisionLevel; }
    DivisionState getDivisionState() const { return m_eState; }
    bool getIsRelegationMatch() const { return m_bRelegationMatch; }
    int getMatchNumber() const { return m_iMatchNumber; }
    // Neither the match number nor the pool match count is an argument of create(). Both start at
    // 0 and have setters of their own.
    void setMatchNumber(int a_iNumber) { m_iMatchNumber = a_iNumber; }
    int getTotalNoOfPoolMatches() const { return m_iPoolMatches; }
    void setTotalNoOfPoolMatches(int a_iMatches) { m_iPoolMatches = a_iMatches; }

    // The model has no separate flag for a tie. The Tied animation reveals one, except in the
    // lowest division, where a tie gets the animation of a loss.
    bool didUserWin() const { return m_bUserWon; }
    bool getDidUserBatFirst() const { return m_bUserBattedFirst; }
    const std::string& getMatchOutcomeString() const { return m_strOutcome; }
    animation_type getMatchEndAnimationType() const { return m_eAnimation; }
    Player* getManOfTheMatch() const { return m_ptrManOfTheMatch.get(); }
    int getSixesHitByUserTeam() const { return m_iSixes; }
    int getCenturiesScoredByUserTeam() const { return m_iCenturies; }
    MOXScorecardPresentationModel* getScorecardData() const { return m_ptrScorecard.get(); }
    MOXMatchRewardsPresentationModel* getMatchRewardsData() const { return m_ptrRewards.get(); }

    const team_match_summary& getUserSummary() const { return m_user; }
    const team_match_summary& getOppositionSummary() const { return m_opposition; }
    const std::string& getUserTeamsName() const { return m_user.name; }
    const std::string& getUserTeamColor() const { return m_user.colour; }
    // The pointer is null when the summary has no player in that place, for instance the second
    // bowler of a side that used only one.
    Player* getUserBestBatsman() const { return m_user.batsmen[0].player.get(); }
    Player* getUserSecondBestBatsman() const { return m_user.batsmen[1].player.get(); }
    Player* getUserBestBowler() const { return m_user.bowlers[0].player.get(); }
    Player* getUserSecondBestBowler() const { return m_user.bowlers[1].player.get(); }
    const std::string& getAITeamsName() const { return m_opposition.name; }
    const std::string& getAITeamColor() const { return m_opposition.colour; }
    Player* getAIBestBatsman() const { return m_opposition.batsmen[0].player.get(); }
    Player* getAISecondBestBatsman() const { return m_opposition.batsmen[1].player.get(); }
    Player* getAIBestBowler() const { return m_opposition.bowlers[0].player.get(); }
    Player* getAISecondBestBowler() const { return m_opposition.bowlers[1].player.get(); }
    // False can also come from an empty place that still has its default, so check the matching
    // player getter first.
    bool isUserHighestScorerNotOut() const { return m_user.batsmen[0].notOut; }
    bool isUserSecondHighestScorerNotOut() const { return m_user.batsmen[1].notOut; }
    bool isAIrHighestScorerNotOut() const { return m_opposition.batsmen[0].notOut; }
    bool isAISecondHighestScorerNotOut() const { return m_opposition.batsmen[1].notOut; }

private:
    // None of the three arguments has a field in this class, so whatever the screens need from
    // them must be drawn out during this call.
    bool initialize(MatchEndData* a_ptrResult, MOXRewardSummaryData* a_ptrRules, MOXStaffData* a_ptrStaff);
    bool summariseTeams(const MatchEndData& a_result);
    void calculateSixesHitAndCenturiesScoredByUserTeam(const MatchEndData& a_result);
    void saveMatchRewardsData() const;

    std::string m_strDivisionName;
    int m_iDivisionLevel = 0;
    DivisionState m_eState = DivisionState::Pool;
    bool m_bRelegationMatch = false;
    int m_iMatchNumber = 0;
    int m_iPoolMatches = 0;
    bool m_bUserWon = false;
    bool m_bUserBattedFirst = false;
    std::string m_strOutcome;
    // The default matches the other defaults: a match not won, in the pool stage.
    animation_type m_eAnimation = animation_type::LostPoolMatch;
    int m_iSixes = 0;
    int m_iCenturies = 0;
    team_match_summary m_user;
    team_match_summary m_opposition;
    engine::Ref<Player> m_ptrManOfTheMatch;
    engine::Ref<MOXScorecardPresentationModel> m_ptrScorecard;
    engine::Ref<MOXMatchRewardsPresentationModel> m_ptrRewards;
};
