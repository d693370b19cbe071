#pragma once

#include "engine/Engine.h"

/// Named delays counted in ticks of the match loop, so that they stand still while the match is paused. One that runs
/// out sends MatchEvent::kDelayCompleted, and stays scheduled, though not active, until it is unscheduled.
class CDelayUtility : public engine::Object {
public:
    static CDelayUtility* create(int a_iTicksPerSecond);

    /// Restarts a delay of the same name. True when there was none.
    bool scheduleDelay(const std::string& a_strName, float a_fSeconds);
    void updateTicks();
    void unscheduleDelay(const std::string& a_strName) { m_ticksLeft.erase(a_strName); }
    void unscheduleAllDelays() { m_ticksLeft.clear(); }
    bool isDelayScheduled(const std::string& a_strName) const { return m_ticksLeft.contains(a_strName); }
    bool isDelayActive(const std::string& a_strName) const;

private:
    int m_iTicksPerSecond = 0;
    std::map<std::string, int> m_ticksLeft;
};
