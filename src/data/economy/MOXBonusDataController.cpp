/*
 * Decides by the clock whether a daily bonus is due. The profile stores the coming midnight, and
 * the seconds since then are negative before it, 0 to 86399 on the day it begins, and 86400 or
 * more when that day has passed too. `checkForReward` handles these three cases for the start of
 * the game, the countdown and a return from the background. A bonus on offer stops the countdown,
 * and `startCalculatingNextDailyReward` sets it going again after the collection.
 */
#include "data/economy/MOXBonusDataController.h"

#include <ranges>

#include "data/records/MOXUserData.h"
#include "framework/EventNames.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kMissedDay = -1;
constexpr const char* kCountdown = "countdown";

MOXBonusData* readBonusTable(const char* a_strFileName) {
    const Dictionary* table = parseJSONFileAsDict(a_strFileName, a_strFileName);
    if (!table) {
        engine::log("ERROR: Invalid input argument passed to MOXBonusDataController::initializeBonusData");
        return nullptr;
    }
    auto* bonuses = MOXBonusData::create(table);
    // A table without a single daily bonus is treated like one that could not be read.
    if (!bonuses->getDailyBonusDict().empty()) return bonuses;
    engine::log("ERROR: MOXBonusDataController::initializeBonusData failed to create the bonus data model object.");
    return nullptr;
}

bool hasEveryDay(const MOXBonusData& a_table) {
    // The end of the range is exclusive, hence the + 1: days 0 to 30 must all be there, the
    // consolation day included.
    return std::ranges::all_of(std::views::iota(0, MOXBonusData::kTrackDays + 1),
                               [&](int a_iDay) { return a_table.getDailyBonusDict().contains(a_iDay); });
}

} // namespace

MOXBonusDataController::MOXBonusDataController(MOXUserData* a_ptrUserData) : m_ptrUserData(a_ptrUserData) {
    initializeBonusData();
}

void MOXBonusDataController::initializeBonusData() {
    if (doesFileExist(FileName::kActiveDailyBonusData, true, true)) {
        // Reading stops at a damaged day, and saving what was read would lose the rest of the track for good.
        MOXBonusData* saved = readBonusTable(FileName::kActiveDailyBonusData);
        if (saved && hasEveryDay(*saved)) {
            m_ptrBonusData = saved;
        } else {
            // Has to happen before the save at the end of this method, which writes to the same
            // file name.
            setDamagedSaveAside(FileName::kActiveDailyBonusData);
            tellOfDamagedSave("Your record of daily bonuses could not be read, so a new one has been started.");
        }
    }
    // Reached with no table when there is no save or it was damaged; the player then starts from
    // the original table.
    if (!m_ptrBonusData) m_ptrBonusData = readBonusTable(FileName::kDailyBonusData);
    if (m_ptrBonusData) m_ptrBonusData->saveActiveDataToJson();
}

void MOXBonusDataController::setInitialRewardData() {
    m_iRemainingSeconds = 0;
    m_bRewardAvailable = m_ptrUserData->getPendingDailyReward();
    // At most 29 of the 30 days can lie behind today's, and -1 stands for a missed day. A counter
    // outside this range is corrected in the profile too.
    setDaysTip(std::clamp(m_ptrUserData->getDailyRewardsDaysCounter(), kMissedDay, MOXBonusData::kTrackDays - 1));

    const std::int64_t elapsed = secondsSinceStoredMidnight();
    if (!m_bRewardAvailable) {
        checkForReward(elapsed);
        // A bonus that fell due while the game was closed waits to be collected; counting on to the next midnight
        // would offer the day after it as well.
        if (!m_bRewardAvailable) startCountdown();
    } else if (elapsed >= kSecondsPerDay) {
        // When a bonus is offered, the stored midnight moves on to the next one. A bonus offered
        // on Monday can thus still be collected on Tuesday, but from Wednesday's midnight it is
        // withdrawn and the day counts as missed.
        setRewardAvailable(false);
        checkForReward(elapsed);
    }
}

void MOXBonusDataController::startCalculatingNextDailyReward() {
    // The flag must be cleared first, or the first tick would cancel the countdown. The time stamp
    // comes next because it also sets the seconds to count.
    setRewardAvailable(false);
    setAndSaveLatestTimeStamp();
    startCountdown();
}

void MOXBonusDataController::calculateRewardData() {
    const std::int64_t elapsed = secondsSinceStoredMidnight();
    engine::log("Difference %ld", static_cast<long>(elapsed));
    checkForReward(elapsed);
}

void MOXBonusDataController::checkForReward(std::int64_t a_iElapsed) {
    if (a_iElapsed < 0) {
        // Midnight is still ahead. The limit keeps the value within an int if the clock was set
        // far back.
        m_iRemainingSeconds = static_cast<int>(std::min<std::int64_t>(-a_iElapsed, std::numeric_limits<int>::max()));
    } else if (a_iElapsed < kSecondsPerDay) {
        const int nextDay = m_ptrUserData->getDailyRewardsDaysCounter() + 1;
        engine::log(" DAYS TIP %d", nextDay);
        setRewardAvailable(true);
        // Wraps round at the end of the track: a counter of 4 becomes 5, and 29 becomes 0. After a
        // missed day, -1 also becomes 0.
        setDaysTip(nextDay % MOXBonusData::kTrackDays);
        m_timers.cancel(kCountdown);
        // Moves the stored midnight on, so another look at the clock on the same day finds it
        // still ahead and does not count a second day.
        setAndSaveLatestTimeStamp();
    } else {
        engine::log("Reset DAYS TIP %d", kMissedDay);
        m_bRewardMissed = true;
        setDaysTip(kMissedDay);
    }
}

void MOXBonusDataController::setAndSaveLatestTimeStamp() {
    const std::time_t now = engine::clock().seconds();
    const std::tm local = Clock::localTime(now);
    // At 22:30:15 this gives 86400 - 81000 - 15 = 5385 seconds. At midnight itself it gives a full
    // day, so the stored time lies ahead of now.
    m_iRemainingSeconds = kSecondsPerDay - (local.tm_hour * 60 + local.tm_min) * 60 - local.tm_sec;
    m_ptrUserData->setDailyRewardsLocalTimeStamp(now + m_iRemainingSeconds);
    events().dispatch(EventName::kLocalTimeStampChanged);
}

void MOXBonusDataController::startCountdown() {
    m_timers.every(kCountdown, 1.0f, [this](float a_fDelta) { calculateTimeRemainingForNextReward(a_fDelta); });
}

void MOXBonusDataController::calculateTimeRemainingForNextReward(float a_fDelta) {
    // A bonus on offer, or a missed day, stays as it is until it is collected.
    if (m_bRewardAvailable) {
        m_timers.cancel(kCountdown);
        return;
    }
    // Without this, the count would reach zero again on every tick and the missed day would be
    // evaluated each second.
    if (m_bRewardMissed && m_iRemainingSeconds == 0) return;
    m_iRemainingSeconds = std::max(m_iRemainingSeconds - static_cast<int>(a_fDelta), 0);
    if (m_iRemainingSeconds == 0) calculateRewardData();
}

std::int64_t MOXBonusDataController::secondsSinceStoredMidnight() const {
    return engine::clock().seconds() - m_ptrUserData->getDailyRewardsLocalTimeStamp();
}

// Writes the profile, which lasts, and the table's copy together so that they agree.
void MOXBonusDataController::setDaysTip(int a_iTip) {
    m_ptrUserData->setDailyRewardsDaysCounter(a_iTip);
    if (m_ptrBonusData) m_ptrBonusData->setDaysTip(a_iTip);
}

// Mirrored in the profile, so that an uncollected bonus is still on offer after a restart.
void MOXBonusDataController::setRewardAvailable(bool a_bAvailable) {
    m_bRewardAvailable = a_bAvailable;
    m_ptrUserData->setPendingDailyReward(a_bAvailable);
}
