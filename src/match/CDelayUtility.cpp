/*
 * Counts named delays down by one on each call of updateTicks and dispatches an event for each
 * that reaches zero. Entries stay in the map at zero, which is how a delay that has run out
 * differs from one that was never scheduled.
 */
#include "match/CDelayUtility.h"

#include "match/MatchEvents.h"

using namespace engine;

CDelayUtility* CDelayUtility::create(int a_iTicksPerSecond) {
    if (a_iTicksPerSecond <= 0) {
        engine::log(
            "ERROR: Invalid input argument passed to CDelayUtility::initializeDelayUtility.\n"
            "Initialization failed!!");
        return nullptr;
    }
    auto* delays = make<CDelayUtility>();
    delays->m_iTicksPerSecond = a_iTicksPerSecond;
    return delays;
}

bool CDelayUtility::scheduleDelay(const std::string& a_strName, float a_fSeconds) {
    if (a_strName.empty() || a_fSeconds <= 0) {
        engine::log("ERROR: Invalid input argument(s) passed to CDelayUtility::scheduleDelay");
        return false;
    }
    // Rounded up, so that a positive time lasts at least one tick: 0.05 seconds at 30 ticks a
    // second is 1.5, hence 2.
    const auto ticks = static_cast<int>(std::ceil(a_fSeconds * static_cast<float>(m_iTicksPerSecond)));
    return m_ticksLeft.insert_or_assign(a_strName, ticks).second;
}

void CDelayUtility::updateTicks() {
    // A listener may schedule or unschedule any delay, so each is looked up afresh.
    std::vector<std::string> names;
    names.reserve(m_ticksLeft.size());
    for (const auto& [name, ticks] : m_ticksLeft) names.push_back(name);
    // A delay that a listener adds under a new name is not in this list, and loses its first tick
    // in the next call.
    for (const std::string& name : names)
        if (isDelayActive(name) && --m_ticksLeft[name] == 0)
            events().dispatch(MatchEvent::kDelayCompleted, String::create(name));
}

bool CDelayUtility::isDelayActive(const std::string& a_strName) const {
    const auto delay = m_ticksLeft.find(a_strName);
    return delay != m_ticksLeft.end() && delay->second > 0;
}
