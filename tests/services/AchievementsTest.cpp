/*
 * Checks which achievements are reported and which bits are saved, with the fixture itself
 * installed as the host that receives the reports. Tests trigger feats or finish matches on the
 * shared manager, then compare reports and savedBits.
 */
#include <gmock/gmock.h>

#include "data/models/MOXCaptainCareerStatsModel.h"
#include "data/records/CPlayerData.h"
#include "host/Config.h"
#include "host/Host.h"
#include "services/social/AchievementsManager.h"
#include "support/EngineTest.h"
#include "support/GameData.h"

using namespace testing;
using namespace AchievementBit;

namespace {

/// Stands in for the game services.
class Achievements : public EngineTest, public host::Host {
protected:
    Achievements() {
        host::install(this);
        manager.setAchievementsFlagCallback([this](int bits) { savedBits = bits; });
    }
    // The host must be taken out before the fixture dies, or it would point at a destroyed object.
    ~Achievements() override { host::install(nullptr); }

    bool isLoggedIn() override { return signedIn; }
    void submitAchievement(const std::string& id, int, bool) override { reports.push_back(id); }
    void submitMultipleAchievements(const std::string& json, bool) override {
        // Strips spaces and quotes from the stored copy, so the expected strings don't depend on
        // how the JSON is laid out.
        std::erase_if(reports.emplace_back(json), [](char c) { return std::isspace(c) || c == '"'; });
    }

    void finishMatchWithCareerRuns(int runs) {
        CPlayerData* captain = makePlayer("captain");
        captain->setupSeasonStatsObject("division", "logo", "team");
        captain->getPlayerStatsForDivision()->incrementRunsScoredInSeason(runs);
        manager.trackAchievementsAfterMatch(MOXCaptainCareerStatsModel::create({}, captain));
    }

    AchievementsManager& manager = *AchievementsManager::getInstance();
    bool signedIn = true;
    int savedBits = 0;
    std::vector<std::string> reports;
};

TEST_F(Achievements, AFeatIsReportedOnceAndOnlyWhileSignedIn) {
    host::config().set("achievements.duck", "id-7");
    // Signed out, nothing is saved or reported; the first signed-in round reports the three feats,
    // the second finds them saved and adds nothing. kDuck goes out under the configured ID,
    // kSadStar under its own name.
    for (const bool state : {false, true, true}) {
        signedIn = state;
        manager.unlockedAchievementEvent(AchievementEvent::kSadStar);
        manager.unlockAchievementsAfterBowl(kDuck | kWickets100);
        EXPECT_EQ(savedBits, state ? kSadStar | kDuck | kWickets100 : 0);
    }
    EXPECT_THAT(reports, ElementsAre("sad_star", "id-7", "{wickets_100:100.000000}"));
}

TEST_F(Achievements, SuperSkillsNeedAllThreeAtTen) {
    CPlayerData* captain = makePlayer("captain", 10, 10);
    manager.setCaptainPlayerData(captain);
    for (const int fielding : {9, 10}) {
        captain->setFieldingSkill(fielding);
        manager.unlockedAchievementEvent(AchievementEvent::kSuperSkills);
        EXPECT_EQ(savedBits, fielding == 10 ? kSuperSkills : 0);
    }
}

TEST_F(Achievements, AMilestoneIsWonOnceTheCareerPassesIt) {
    for (const int runs : {0, 5000, 5020, 5100}) finishMatchWithCareerRuns(runs);
    // 0 runs report nothing. At 5000 the milestone is reported but not yet won; at 5020 it is
    // reported once more, capped at 5000, and won, so 5100 reports just the next milestone.
    EXPECT_THAT(reports, ElementsAre("{runs_10000:5000,runs_5000:5000}", "{runs_10000:5020,runs_5000:5000}",
                                     "{runs_10000:5100}"));
    EXPECT_EQ(savedBits, kRuns5000);
}

} // namespace
