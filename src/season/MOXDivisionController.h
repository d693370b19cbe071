#pragma once

#include <optional>
#include <utility>

#include "data/models/MOXSeasonHomePresentationModel.h"
#include "data/records/DivisionResult.h"
#include "data/records/DivisionState.h"
#include "data/records/Lists.h"
#include "match/MatchTypes.h"
#include "season/Fixture.h"

class ActiveTeamsDataController;
class MatchEndData;
class MatchPredictionManager;
class MatchStartData;
class MOXActiveDivisionData;
class MOXDivisionData;
class MOXGoalsDataController;
class MOXHelpHUDData;
class MOXPostDivisionData;
class MOXPostMatchScreensModel;
class MOXRewardSummaryData;
class MOXUserDataController;
enum class animation_type;

/// Runs one season of one division: pool matches, semi-finals, final and relegation match. It plays every match
/// between computer teams at once, and stops when the player's own is next.
///
/// The player's result is taken in two steps. At the end of the match it is only kept, because he may still buy a
/// rematch; `updateDivisionAfterMatchEnd` enters it in the table.
class MOXDivisionController {
public:
    MOXDivisionController();
    ~MOXDivisionController();

    /// Wiring, all before `initializeMOXDivisionController`. Each refuses a missing argument, except that there need
    /// be no goals and no help. The controllers must outlive this one.
    bool setControllerObjects(ActiveTeamsDataController* a_ptrTeams, MOXUserDataController* a_ptrUser,
                              MOXGoalsDataController* a_ptrGoals);
    bool setDataModels(MOXActiveDivisionData* a_ptrDivision, MOXRewardSummaryData* a_ptrRewardRules,
                       MOXHelpHUDData* a_ptrHelp);
    bool setSaveActiveDataCallback(std::function<bool(bool saveUserData)> a_fnSave);
    /// The first is called once the computer matches after the player's are played; its model is null after a forfeit.
    bool setInitiatePostMatchUIFlowCallback(std::function<void(MOXPostMatchScreensModel*)> a_fnPostMatchUI,
                                            std::function<void()> a_fnUpdateStatesOnMatchEnd);
    bool setShowMatchEndAnimation(std::function<void(animation_type)> a_fnShow);
    bool setInitiateSeasonEndUIFlowCallback(std::function<void()> a_fnSeasonEndUI);
    bool setDeductEnergyCallback(std::function<void()> a_fnDeduct);

    /// Finds the place in the season from the saved fixtures, and plays on to the player's next match.
    bool initializeMOXDivisionController();

    DivisionState getCurrentDivisionState() const { return m_eState; }
    MOXHelpHUDData* getHelpHUDData() const { return m_ptrHelp; }
    MOXSeasonHomePresentationModel* getSeasonHomeModel() const { return m_ptrSeasonHome; }
    /// Null unless the player is in the next match.
    CTeamData* getOppositionTeam() const;
    /// Whether the season holds a next match of the player's, with both of its teams.
    bool hasUserMatchToPlay() const { return m_eState != DivisionState::SeasonOver && getOppositionTeam(); }
    /// The table as last sorted.
    const TeamList& getLeagueRankingList() const { return m_ranking; }
    void sortTeamRankingList();

    /// Starts the next match, or resumes the saved one. False when there is no match to start, or the saved file is
    /// damaged or holds only the toss (which is left as it is).
    bool dispatchMatchStartEvent(coin_toss_result a_eToss, bool a_bResume);
    /// Enters the kept result, saves it as one transaction and plays on. Open no save transaction around it: it ends
    /// by opening the post-match screens.
    void updateDivisionAfterMatchEnd();
    /// Forgets the kept result and its post-match model.
    void destroyMatchEndData();

    /// See MatchPredictionManager.
    void startSimulationForMatchPrediction();
    int getBattingTeamWinningChances(bool a_bUserIsBatting, float a_fBattingRate, float a_fOtherRate);

    bool isDivisionCompleted() const;
    SeasonResult getSeasonResultForUserTeam() const;
    /// Null before the last match of the season.
    MOXPostDivisionData* getPostDivisionData();

private:
    MOXDivisionData& division() const;
    const std::string& userTeamId() const;
    CTeamData* teamWithId(const std::string& a_strId) const;
    /// Makes the predictor on first use.
    MatchPredictionManager& initMatchPredictionManagerObj();

    bool initializeKnockoutMatchupsList();
    void restorePlaceInSeason();
    bool selectNextMatch();
    bool setupTeamsForNextPoolMatch();
    bool setupTeamsForNextKnockoutMatch();
    bool setTeamsModels(const Fixture& a_match);
    bool openStage(DivisionState a_eStage);
    bool advanceStage();
    Fixture currentFixture() const;
    /// Both play on to the player's next match or the end of the season; false when damaged fixtures stop them.
    bool divisionLoop();
    bool playComputerMatches();
    MatchStartData* createNewMatch(coin_toss_result a_eToss) const;
    MatchStartData* createResumedMatch() const;

    bool initializeTeamRankingsList();
    void restoreOrderOfLevelTeams();
    bool isPoolStageCompleted() const;
    bool isSemiFinalsStageCompleted() const;
    std::size_t finalIndex() const;
    Fixture semiFinal(std::size_t a_iIndex) const;
    Fixture relegationFixture() const;
    std::string relegatedTeamId() const;
    bool isSemiFinalMatchupsSetup() const { return semiFinal(0).hasBothTeams(); }
    bool isFinalMatchupsSetup() const { return m_knockouts[finalIndex()].hasBothTeams(); }
    bool setupTeamIdsForSemiFinals();
    bool setupTeamIdsForFinals();
    bool setupTeamIds(std::size_t a_iFirst, std::size_t a_iEnd);
    bool setTeamIdForKnockoutStageTeam(engine::Dictionary& a_side) const;
    std::string getTeamIdOfPoolTeam(const engine::Dictionary& a_dependency) const;
    std::string getTeamIdOfWinningSemiFinalist(const engine::Dictionary& a_dependency) const;
    int totalPoolMatchesPerTeam() const;
    void updateSeasonHomeModel();
    /// The names and cap colours of a knock-out's teams; empty while a team is not known, and for the final and the
    /// relegation match when the player's team is not in it.
    MOXSeasonHomePresentationModel::Pairing getTeamsAndColorsPlayingSemiFinal1() const;
    MOXSeasonHomePresentationModel::Pairing getTeamsAndColorsPlayingSemiFinal2() const;
    MOXSeasonHomePresentationModel::Pairing getTeamsAndColorsPlayingFinal() const;
    MOXSeasonHomePresentationModel::Pairing getTeamsAndColorsPlayingRelegation() const;
    MOXSeasonHomePresentationModel::Pairing pairingOf(const Fixture& a_match, bool a_bOnlyWithUser) const;
    /// Both ids, or none.
    std::optional<std::pair<std::string, std::string>> getTeamIDsPlayingRelegation() const;

    void matchEndEventListener(MatchEndData* a_ptrResult);
    void matchForfeitedEventListener(MatchEndData* a_ptrResult);
    void holdUserResult(MatchEndData& a_result);
    void deductEnergyOnce();
    bool isRelegationMatch() const;
    bool isFinal() const;
    bool recordResult(MatchEndData& a_result);
    void recordCaptainsKnockoutResult(MatchEndData& a_result);
    /// How far the player's team got this season, as the captain's record keeps it; a forfeit counts as a loss.
    void recordCaptainsSeasonResult(bool a_bWon);
    void recordForfeit(MatchEndData& a_result);
    void recordWinner(CTeamData& a_winner, CTeamData& a_loser);
    void setWinningTeamIdInDivisionData(const std::string& a_strTeamId);

    ActiveTeamsDataController* m_ptrTeams = nullptr;
    MOXUserDataController* m_ptrUser = nullptr;
    MOXGoalsDataController* m_ptrGoals = nullptr;
    engine::Ref<MOXActiveDivisionData> m_ptrActiveDivision;
    engine::Ref<MOXRewardSummaryData> m_ptrRewardRules;
    engine::Ref<MOXHelpHUDData> m_ptrHelp;

    std::function<bool(bool)> m_fnSaveActiveData;
    std::function<void(MOXPostMatchScreensModel*)> m_fnPostMatchUI;
    std::function<void()> m_fnUpdateStatesOnMatchEnd;
    std::function<void(animation_type)> m_fnShowMatchEndAnimation;
    std::function<void()> m_fnSeasonEndUI;
    std::function<void()> m_fnDeductEnergy;

    DivisionState m_eState = DivisionState::SeasonOver;
    std::vector<Fixture> m_poolMatches;
    /// Both semi-finals if the division has them, the final, then the relegation match if there is one.
    std::vector<Fixture> m_knockouts;
    bool m_bHasSemiFinals = false;
    /// The next match: in the pool matches during the pool stage, after that in the knock-outs.
    std::size_t m_iMatchIndex = 0;
    /// The teams of the next match. The player's is always the first.
    engine::Ref<CTeamData> m_ptrTeam1;
    engine::Ref<CTeamData> m_ptrTeam2;
    bool m_bAIMatch = true;
    /// Results entered since the division loop last came to rest.
    int m_iResultsThisRound = 0;
    TeamList m_ranking;

    engine::Ref<MatchEndData> m_ptrKeptResult;
    engine::Ref<MOXPostMatchScreensModel> m_ptrPostMatchModel;
    engine::Ref<MOXSeasonHomePresentationModel> m_ptrSeasonHome;
    std::unique_ptr<MatchPredictionManager> m_ptrPredictor;
    engine::Subscription m_matchEnded;
    engine::Subscription m_matchForfeited;
};
