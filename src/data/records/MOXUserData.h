#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/CPlayerData.h"
#include "data/records/DivisionResult.h"
#include "data/records/Lists.h"
#include "data/records/SingleSeasonStar.h"
#include "engine/Engine.h"
#include "services/special_bat/BatPopupState.h"

class AllStarPlayerData;
class MOXPostDivisionData;
class MOXUserCurrencyData;
class MOXUserStaffData;

/// The player's profile: his team and division, his captain and past seasons, his star players, and the small clocks
/// and flags that outlive a run. The user data controller owns and saves it; the setters here only store.
class MOXUserData : public engine::Object {
public:
    static constexpr const char* kCurrencyKey = "currency";
    static constexpr const char* kStaffKey = "staff";

    /// The wallet and the staff are saved with the profile but belong to the caller, and must outlive it.
    static MOXUserData* create(const engine::Dictionary* a_ptrInfo, MOXUserCurrencyData* a_ptrWallet,
                               MOXUserStaffData* a_ptrStaff);
    bool initialize(const engine::Dictionary* a_ptrInfo, MOXUserCurrencyData* a_ptrWallet,
                    MOXUserStaffData* a_ptrStaff);
    engine::Dictionary* toDictionary() const;

    const std::string& getUserId() const { return m_strUserId; }
    const std::string& getUserTeamId() const { return m_strTeamId; }
    void setUserTeamId(const std::string& a_strTeamId) { m_strTeamId = a_strTeamId; }
    CPlayerData* getCaptainsData() const { return m_ptrCaptain.get(); }
    MOXUserCurrencyData* getUserCurrencyData() const { return m_ptrWallet; }
    MOXUserStaffData* getStaffDataModel() const { return m_ptrStaff; }

    const std::string& getCurrentDivisionId() const { return m_strDivisionId; }
    const std::string& getCurrentDivisionLogo() const { return m_strDivisionLogo; }
    int getCurrentDivisionLevel() const { return m_iDivisionLevel; }
    int getPoolMatchesPlayed() const { return m_iPoolMatchesPlayed; }
    void incrementPoolMatchesPlayed() { ++m_iPoolMatchesPlayed; }
    /// Forgets a season whose files have been lost.
    void abandonSeason() {
        m_iPoolMatchesPlayed = 0;
        m_specialPlayerIds.clear();
    }
    DivisionResult getLastDivisionResult() const { return m_eLastDivisionResult; }
    /// The captain's finished seasons, oldest first.
    const SeasonList& getSeasonStatsList() const { return m_pastSeasons; }
    int getCurrentSeasonNumber() const { return static_cast<int>(m_pastSeasons.size()) + 1; }
    /// Files the captain's season away and moves the profile to the given division.
    bool resetDivisionStats(const std::string& a_strDivisionId, const std::string& a_strDivisionLogo, int a_iLevel,
                            const MOXPostDivisionData* a_ptrPostDivision);

    const SingleSeasonStarList& getSingleSeasonStarPlayersList() const { return m_singleSeasonStars; }
    /// Enters or renews the star's contract. A price of 0 keeps the one agreed before.
    void addSingleSeasonStarPlayer(const AllStarPlayerData* a_ptrStar, int a_iPrice);
    /// False when the user has no contract with that player.
    bool reSignSingleSeasonStarPlayer(const std::string& a_strPlayerId);
    /// Ends the contracts that were not renewed.
    void recruitmentCompleted();
    const std::vector<std::string>& getSpecialPlayerIDsList() const { return m_specialPlayerIds; }
    void specialPlayerAddedToTeam(const AllStarPlayerData* a_ptrStar);
    void allSpecialPlayersRemovedFromTeam() { m_specialPlayerIds.clear(); }

    /// Time stamps are seconds since the epoch.
    std::int64_t getDailyRewardsLocalTimeStamp() const { return m_iDailyRewardTime; }
    void setDailyRewardsLocalTimeStamp(std::int64_t a_iTime) { m_iDailyRewardTime = a_iTime; }
    std::int64_t getDailyRewardCollectionReminderTimeStamp() const { return m_iDailyReminderTime; }
    void setDailyRewardCollectionReminderTimeStamp(std::int64_t a_iTime) { m_iDailyReminderTime = a_iTime; }
    int getDailyRewardsDaysCounter() const { return m_iDailyRewardDays; }
    void setDailyRewardsDaysCounter(int a_iDays) { m_iDailyRewardDays = a_iDays; }
    bool getPendingDailyReward() const { return m_bPendingDailyReward; }
    void setPendingDailyReward(bool a_bPending) { m_bPendingDailyReward = a_bPending; }

    /// Seconds spent in matches.
    int getGamePlayTimer() const { return m_iTimePlayed; }
    void setGamePlayTimer(int a_iSeconds) { m_iTimePlayed = a_iSeconds; }
    /// One key for each screen whose help has been shown. Never null, and shared with whoever shows help.
    engine::Dictionary* getUserScreensInfo() const { return m_ptrScreens.get(); }
    int getAchievementFlags() const { return m_iAchievementFlags; }
    void setAchievementFlags(int a_iFlags) { m_iAchievementFlags = a_iFlags; }

    bool getIsFirstRatingPromptShown() const { return m_bFirstRatingPromptShown; }
    bool getIsSecondRatingPromptShown() const { return m_bSecondRatingPromptShown; }
    bool getIsThirdRatingPromptShown() const { return m_bThirdRatingPromptShown; }
    bool getHasUserAlreadyRated() const { return m_bRated; }
    void setIsFirstRatingPromptShown(bool a_bShown) { m_bFirstRatingPromptShown = a_bShown; }
    void setIsSecondRatingPromptShown(bool a_bShown) { m_bSecondRatingPromptShown = a_bShown; }
    void setIsThirdRatingPromptShown(bool a_bShown) { m_bThirdRatingPromptShown = a_bShown; }
    void setHasUserAlreadyRated(bool a_bRated) { m_bRated = a_bRated; }

    BatPopupState getBatPopupState() const { return m_eBatPopupState; }
    const std::string& getBatItemId() const { return m_strBatItemId; }
    const std::string& getBatTypeId() const { return m_strBatTypeId; }
    const std::string& getBatWalletAdress() const { return m_strBatWalletAddress; }
    const std::string& getBatName() const { return m_strBatName; }
    void setBatPopupState(BatPopupState a_eState) { m_eBatPopupState = a_eState; }
    void setBatItemId(const std::string& a_strId) { m_strBatItemId = a_strId; }
    void setBatTypeId(const std::string& a_strId) { m_strBatTypeId = a_strId; }
    void setBatWalletAdress(const std::string& a_strAddress) { m_strBatWalletAddress = a_strAddress; }
    void setBatName(const std::string& a_strName) { m_strBatName = a_strName; }

    /// The special bat's figures since they were last uploaded.
    int getBSRunsHit() const { return m_batStats.runs; }
    int getBSBallsFaced() const { return m_batStats.balls; }
    int getBSSixesHit() const { return m_batStats.sixes; }
    int getBSFoursHit() const { return m_batStats.fours; }
    std::int64_t getBSLastUsed() const { return m_batStats.lastUsed; }
    void setBSRunsHit(int a_iRuns) { m_batStats.runs = a_iRuns; }
    void setBSBallsFaced(int a_iBalls) { m_batStats.balls = a_iBalls; }
    void setBSSixesHit(int a_iSixes) { m_batStats.sixes = a_iSixes; }
    void setBSFoursHit(int a_iFours) { m_batStats.fours = a_iFours; }
    void setBSLastUsed(std::int64_t a_iTime) { m_batStats.lastUsed = a_iTime; }
    void resetBatStats() { m_batStats = {}; }
    bool isBatStatsDataAvailable() const { return m_batStats != BatStats{}; }

private:
    struct BatStats {
        int runs = 0;
        int balls = 0;
        int sixes = 0;
        int fours = 0;
        std::int64_t lastUsed = 0;
        bool operator==(const BatStats&) const = default;
    };

    static void bindFields(auto& a_self, auto& a_fields);
    bool readPastSeasons(const engine::Array* a_ptrSeasons);
    void readSingleSeasonStars(const engine::Array* a_ptrStars);

    std::string m_strTeamId;
    std::string m_strUserId;
    std::string m_strDivisionId;
    std::string m_strDivisionLogo;
    // 1 when missing, not 0: no division has level 0, and the match fee and the races' rewards are paid by the level.
    int m_iDivisionLevel = 1;
    int m_iPoolMatchesPlayed = 0;
    DivisionResult m_eLastDivisionResult = DivisionResult::NotChanged;
    engine::Ref<CPlayerData> m_ptrCaptain;
    SeasonList m_pastSeasons;
    SingleSeasonStarList m_singleSeasonStars;
    std::vector<std::string> m_specialPlayerIds;
    MOXUserCurrencyData* m_ptrWallet = nullptr;
    MOXUserStaffData* m_ptrStaff = nullptr;
    engine::Ref<engine::Dictionary> m_ptrScreens;
    std::int64_t m_iDailyRewardTime = 0;
    std::int64_t m_iDailyReminderTime = 0;
    int m_iDailyRewardDays = -1;
    bool m_bPendingDailyReward = false;
    int m_iTimePlayed = 0;
    int m_iAchievementFlags = 0;
    bool m_bFirstRatingPromptShown = false;
    bool m_bSecondRatingPromptShown = false;
    bool m_bThirdRatingPromptShown = false;
    bool m_bRated = false;
    bool m_bEngageRequestFired = false;
    BatPopupState m_eBatPopupState = BatPopupState::Undecided;
    std::string m_strBatItemId;
    std::string m_strBatTypeId;
    std::string m_strBatWalletAddress;
    std::string m_strBatName;
    BatStats m_batStats;
};
