#pragma once

#include <map>

#include "data/economy/MOXBonusModel.h"

/// The table of daily and one-time bonuses, and the player's place on the daily track.
class MOXBonusData : public engine::Object {
public:
    /// Bonuses by their day. The track is days 1 to `kTrackDays`; day 0 is the consolation for a missed day.
    using BonusDictionary = std::map<int, engine::Ref<MOXBonusModel>>;
    static constexpr int kTrackDays = 30;

    static MOXBonusData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);
    bool saveActiveDataToJson() const;

    const BonusDictionary& getDailyBonusDict() const { return m_daily; }
    const BonusDictionary& getOneTimeBonusDict() const { return m_once; }
    unsigned getRemainingSeconds() const { return m_uRemainingSeconds; }
    void setRemainingSeconds(unsigned a_uSeconds) { m_uRemainingSeconds = a_uSeconds; }
    /// Days of the track that lie behind today's, or -1 after a missed day.
    int getDaysTip() const { return m_iDaysTip; }
    void setDaysTip(int a_iTip) { m_iDaysTip = a_iTip; }

private:
    BonusDictionary m_daily;
    BonusDictionary m_once;
    unsigned m_uRemainingSeconds = 0;
    int m_iDaysTip = 0;
};
