#pragma once

#include "data/economy/MOXBonusData.h"

class MOXUserData;

/// Watches the local midnights to tell when a daily bonus is due, and when a day was missed. Its lasting state (next
/// midnight, day counter, pending flag) lives in the player's profile.
class MOXBonusDataController {
public:
    explicit MOXBonusDataController(MOXUserData* a_ptrUserData);

    void setShowRewardPopUpCallback(std::function<bool()> a_fnShow) { m_fnShowRewardPopUp = std::move(a_fnShow); }
    /// Picks up where the profile left off. Called once the first bonus has been collected.
    void setInitialRewardData();
    /// Starts the wait for the next midnight after a collection.
    void startCalculatingNextDailyReward();
    /// Looks at the clock again, as after a time in the background.
    void calculateRewardData();

    /// Null only when no table at all could be read.
    MOXBonusData* getBonusDataModel() const { return m_ptrBonusData.get(); }
    bool getIsRewardAvailable() const { return m_bRewardAvailable; }
    bool getDailyRewardMissed() const { return m_bRewardMissed; }
    void setDailyRewardMissed(bool a_bMissed) { m_bRewardMissed = a_bMissed; }
    /// Until the next local midnight.
    int getRemainingSeconds() const { return m_iRemainingSeconds; }

private:
    void initializeBonusData();
    std::int64_t secondsSinceStoredMidnight() const;
    void checkForReward(std::int64_t a_iElapsed);
    void setDaysTip(int a_iTip);
    void setRewardAvailable(bool a_bAvailable);
    void setAndSaveLatestTimeStamp();
    void startCountdown();
    void calculateTimeRemainingForNextReward(float a_fDelta);

    engine::Ref<MOXUserData> m_ptrUserData;
    engine::Ref<MOXBonusData> m_ptrBonusData;
    std::function<bool()> m_fnShowRewardPopUp;
    bool m_bRewardAvailable = false;
    bool m_bRewardMissed = false;
    int m_iRemainingSeconds = 0;
    engine::Timers m_timers;
};
