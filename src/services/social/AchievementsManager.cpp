/*
 * Turns game events, bowled balls and finished matches into achievements, using one table of feats
 * won at a stroke and one of career milestones with a target. The entry points leave out what is
 * already unlocked and give up while the player is not signed in to the game services. What was
 * won is reported first and then goes to unlock(), which remembers the bits and hands the full set
 * to the callback. The captain has to be set before the super-skills event can count.
 */
#include "services/social/AchievementsManager.h"

#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/records/CPlayerData.h"
#include "services/ServiceSettings.h"
#include "services/host/GameServices.h"

namespace {

using namespace AchievementBit;

/// An achievement that is won at a stroke: by a named event, or without one by what happened on a ball.
struct Feat {
    int bit;
    const char* name;
    std::string_view event{};
};

constexpr Feat kFeats[]{
    {kFirstSigning, "first_signing", AchievementEvent::kSigning},
    {kSadStar, "sad_star", AchievementEvent::kSadStar},
    {kDuck, "duck"},
    {kSuperSkills, "super_skills", AchievementEvent::kSuperSkills},
    {kManOfTheMatch, "man_of_the_match", AchievementEvent::kManOfTheMatch},
    {kDoubleCentury, "double_century"},
    {kChampions, "champions", AchievementEvent::kChampions},
};

/// An achievement that a career works towards.
struct Milestone {
    int bit;
    const char* name;
    int target;
    // The career figure to hold against the target; milestones may share a getter, as the two for
    // runs do.
    int (MOXCaptainCareerStatsModel::*progress)() const;
};

constexpr Milestone kMilestones[]{
    {kRuns5000, "runs_5000", 5000, &MOXCaptainCareerStatsModel::getRunsScored},
    {kRuns10000, "runs_10000", 10000, &MOXCaptainCareerStatsModel::getRunsScored},
    {kWickets100, "wickets_100", 100, &MOXCaptainCareerStatsModel::getWicketsTaken},
    {kWickets200, "wickets_200", 200, &MOXCaptainCareerStatsModel::getWicketsTaken},
};

bool canReport() {
    const KZ::GameServices* services = KZ::GameServices::getInstance();
    return !services->isErrorInAuthentication() && services->isSignedIn();
}

void reportAchievement(const Feat& a_feat) {
    KZ::GameServices::getInstance()->reportAchievement(ServiceSettings::achievementId(a_feat.name), 100, false);
}

void reportMultipleAchievements(const KZ::GameServices::AchievementValues& a_values) {
    if (!a_values.empty()) KZ::GameServices::getInstance()->reportMultipleAchievement(a_values, true);
}

bool hasSuperSkills(const CPlayerData* a_ptrCaptain) {
    // The sum reaches three times the maximum only with full marks in each skill, as long as no
    // skill goes beyond the maximum. Without a captain the answer is false.
    return a_ptrCaptain &&
           a_ptrCaptain->getBattingSkill() + a_ptrCaptain->getBowlingSkill() + a_ptrCaptain->getFieldingSkill() ==
               3 * CPlayerData::kMaxSkill;
}

} // namespace

AchievementsManager* AchievementsManager::getInstance() {
    static AchievementsManager* instance = nullptr;
    return instance ? instance : engine::endOnReset(instance = new AchievementsManager);
}

void AchievementsManager::setCaptainPlayerData(CPlayerData* a_ptrCaptain) {
    m_ptrCaptain = a_ptrCaptain;
}

void AchievementsManager::unlockedAchievementEvent(const std::string& a_strName) {
    const auto* feat = std::ranges::find(kFeats, a_strName, &Feat::event);
    // Feats without an event hold an empty name, so an empty argument would match the first of
    // them, kDuck; the check keeps that out.
    if (a_strName.empty() || feat == std::end(kFeats) || (m_iUnlocked & feat->bit)) return;
    if ((feat->bit == kSuperSkills && !hasSuperSkills(m_ptrCaptain)) || !canReport()) return;
    reportAchievement(*feat);
    unlock(feat->bit);
}

void AchievementsManager::unlockAchievementsAfterBowl(int a_iBits) {
    // Leaves the bits that are new: 0x404 passed in with 0x400 already unlocked gives 0x4, so only
    // the duck is reported.
    const int fresh = a_iBits & ~m_iUnlocked;
    if (fresh == 0 || !canReport()) return;

    int won = 0;
    for (const Feat& feat : kFeats) {
        // Feats that have an event belong to unlockedAchievementEvent and are passed over here,
        // even if their bit is set.
        if (!(fresh & feat.bit) || !feat.event.empty()) continue;
        reportAchievement(feat);
        won |= feat.bit;
    }
    KZ::GameServices::AchievementValues values;
    for (const Milestone& milestone : kMilestones) {
        if (!(fresh & milestone.bit)) continue;
        values[ServiceSettings::achievementId(milestone.name)] =
            engine::format("%f", static_cast<double>(milestone.target));
        won |= milestone.bit;
    }
    reportMultipleAchievements(values);
    unlock(won);
}

void AchievementsManager::trackAchievementsAfterMatch(const MOXCaptainCareerStatsModel* a_ptrCareer) {
    if (!canReport()) {
        engine::log("AchievementsManager::trackAchievementsAfterMatch : user is not signed in.");
        return;
    }
    if (!a_ptrCareer) {
        engine::log("FATAL ERROR : Invalid argument passed to AchievementsManager::trackAchievementsAfterMatch");
        return;
    }
    int won = 0;
    KZ::GameServices::AchievementValues values;
    for (const Milestone& milestone : kMilestones) {
        const int progress = (a_ptrCareer->*milestone.progress)();
        if ((m_iUnlocked & milestone.bit) || progress <= 0) continue;
        if (progress > milestone.target) won |= milestone.bit;
        // Capped at the target: 5200 runs send 5000 for the first runs milestone and 5200 for the
        // one at 10000.
        values[ServiceSettings::achievementId(milestone.name)] = std::to_string(std::min(progress, milestone.target));
    }
    reportMultipleAchievements(values);
    unlock(won);
}

void AchievementsManager::unlock(int a_iBits) {
    // Callers pass zero when nothing was won; returning here spares the callback a needless save.
    if (a_iBits == 0) return;
    m_iUnlocked |= a_iBits;
    if (m_flagCallback) m_flagCallback(m_iUnlocked);
}
