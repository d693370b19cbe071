#pragma once

#include "engine/Engine.h"
#include "match/MatchTypes.h"
#include "match/records/MOXInningsData.h"
#include "match/records/MatchProgress.h"
#include "match/records/StadiumInfo.h"
#include "match/records/Team.h"

class MOXCaptainCareerStatsModel;
class MOXHelpHUDData;

/// One match, from its set-up to its last ball: both sides, both innings, the ground and the progress so far.
/// It is the data of the start and resume events, and what the partial-match file holds.
class MatchStartData : public engine::Object {
public:
    /// The batting side's chance in percent, from (it is the user's side, current run rate, required run rate).
    using WinningChancesFunc = std::function<unsigned(bool, float, float)>;

    /// A fresh match. In a computer match the "user team" is the side that bats first.
    static MatchStartData* create(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam, coin_toss_result a_eToss,
                                  const StadiumInfo& a_stadium, MOXHelpHUDData* a_ptrHelp,
                                  engine::Dictionary* a_ptrScreensInfo, int a_iOversPerInnings);
    /// A match resumed from the parsed partial-match file. On failure the file is reported as corrupted and deleted.
    static MatchStartData* create(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam,
                                  const StadiumInfo& a_stadium, const engine::Dictionary* a_ptrPartialMatch,
                                  MOXHelpHUDData* a_ptrHelp, engine::Dictionary* a_ptrScreensInfo,
                                  int a_iOversPerInnings);
    /// The "match_start_data" object of the partial-match file.
    engine::Dictionary* toDictionary() const;
    /// The whole partial-match file.
    engine::Dictionary* toPartialMatchDictionary() const;

    bool isAIMatch() const { return m_bAIMatch; }
    bool isUserBattingFirst() const { return m_bUserBatsFirst; }
    bool isFlairShotEnabled() const { return true; }
    level_type getLevelType() const { return m_eLevelType; }
    hud_type getLevelHudType() const { return hud_type::Standard; }
    std::string getButtonForLevel() const { return "BTN_T1"; }
    int getOversPerInnings() const { return m_iOversPerInnings; }
    int getNumOversInInnings() const { return m_iOversPerInnings; }

    Team* getUserTeam() const { return m_ptrUserTeam.get(); }
    Team* getOppositionTeam() const { return m_ptrOppositionTeam.get(); }
    Team* getTeamBattingFirst() const;
    Team* getTeamBattingSecond() const;
    MOXInningsData* getFirstInningsData() const { return m_ptrFirstInnings.get(); }
    MOXInningsData* getSecondInningsData() const { return m_ptrSecondInnings.get(); }

    MatchProgress& getProgress() { return m_progress; }
    const MatchProgress& getProgress() const { return m_progress; }
    match_phase getMatchPhase() const { return m_progress.m_ePhase; }
    /// The mode in which the user's side was last seen playing; none of them before its first completed over.
    bool getUserPlayedManually() const { return m_progress.m_eLastPlayMode == innings_type::Manual; }
    bool getUserPlayedAutoPlay() const { return m_progress.m_eLastPlayMode == innings_type::AutoPlay; }
    bool getUserPlayedFastTrack() const { return m_progress.m_eLastPlayMode == innings_type::Simulated; }
    /// The overs that the user's side has played in each mode.
    int getBattingPlayOvers() const { return m_progress.m_overs.m_iBattingPlay; }
    void setBattingPlayOvers(int a_iOvers) { m_progress.m_overs.m_iBattingPlay = a_iOvers; }
    int getBattingFastTrackOvers() const { return m_progress.m_overs.m_iBattingFastTrack; }
    void setBattingFastTrackOvers(int a_iOvers) { m_progress.m_overs.m_iBattingFastTrack = a_iOvers; }
    int getBowlingAutoPlayOvers() const { return m_progress.m_overs.m_iBowlingAutoPlay; }
    void setBowlingAutoPlayOvers(int a_iOvers) { m_progress.m_overs.m_iBowlingAutoPlay = a_iOvers; }
    int getBowlingFastTrackOvers() const { return m_progress.m_overs.m_iBowlingFastTrack; }
    void setBowlingFastTrackOvers(int a_iOvers) { m_progress.m_overs.m_iBowlingFastTrack = a_iOvers; }

    const std::string& getBallColour() const { return m_stadium.m_strBallColour; }
    const std::string& getStadiumPitchAsset() const { return m_stadium.m_strPitchAsset; }
    const std::string& getStadiumFenceAsset() const { return m_stadium.m_strFenceAsset; }
    const std::string& getStadiumStumpsAsset() const { return m_stadium.m_strStumpsAsset; }
    const std::string& getStadiumSightScreenAsset() const { return m_stadium.m_strSightScreenAsset; }
    const std::string& getStadiumFieldAsset() const { return m_stadium.m_strFieldAsset; }
    const std::string& getStadiumBackgroundAsset() const { return m_stadium.m_strBackgroundAsset; }
    const std::string& getCheerSoundEffect() const { return m_stadium.m_strCheerSound; }
    const std::string& getAmbientSoundEffect() const { return m_stadium.m_strAmbientSound; }
    const std::string& getCheerOnSixSoundEffect() const { return m_stadium.m_strCheerOnSixSound; }
    const std::string& getCheerOnFourSoundEffect() const { return m_stadium.m_strCheerOnFourSound; }

    /// Every match is played with the standard gear.
    int getSelectedBatId() const { return 0; }
    int getSelectedGlovesId() const { return 0; }
    int getSelectedShoesId() const { return 0; }
    int getSelectedHeadWearId() const { return 0; }
    int getSelectedKitOutfitId() const { return 0; }

    MOXHelpHUDData* getHelpHUDData() const { return m_ptrHelp; }
    engine::Dictionary* getScreensInfoDict() const { return m_ptrScreensInfo.get(); }
    MOXCaptainCareerStatsModel* getCaptainCareerStatsModel() const { return m_ptrCaptainCareerStats; }
    void setCaptainCareerStatsModel(MOXCaptainCareerStatsModel* a_ptrModel);
    const WinningChancesFunc& getBattingTeamWinningChancesFunc() const { return m_winningChances; }
    void setBattingTeamWinningChancesFunc(WinningChancesFunc a_func) { m_winningChances = std::move(a_func); }

private:
    bool setVenue(const CTeamData* a_ptrUserTeam, const CTeamData* a_ptrOppositionTeam, const StadiumInfo& a_stadium,
                  MOXHelpHUDData* a_ptrHelp, engine::Dictionary* a_ptrScreensInfo, int a_iOversPerInnings);
    bool initialize(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam, coin_toss_result a_eToss);
    bool initialize(CTeamData* a_ptrUserTeam, CTeamData* a_ptrOppositionTeam,
                    const engine::Dictionary* a_ptrPartialMatch);
    bool setupInningsDataModels();
    bool setupInningsDataModels(const engine::Dictionary* a_ptrFirst, const engine::Dictionary* a_ptrSecond);

    level_type m_eLevelType = level_type::Normal;
    bool m_bAIMatch = false;
    bool m_bUserBatsFirst = false;
    int m_iOversPerInnings = 0;
    engine::Ref<Team> m_ptrUserTeam;
    engine::Ref<Team> m_ptrOppositionTeam;
    engine::Ref<MOXInningsData> m_ptrFirstInnings;
    engine::Ref<MOXInningsData> m_ptrSecondInnings;
    StadiumInfo m_stadium;
    MatchProgress m_progress;
    MOXHelpHUDData* m_ptrHelp = nullptr;
    engine::Ref<engine::Dictionary> m_ptrScreensInfo;
    engine::Ref<MOXCaptainCareerStatsModel> m_ptrCaptainCareerStats;
    WinningChancesFunc m_winningChances;
};
