#include "data/appearance/MOXAppearanceDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "season/MOXAllStarDataController.h"
#include "support/DamagedSaves.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr std::array kSaves{FileName::kActiveGoalData, FileName::kActiveDailyBonusData, FileName::kUpsellActiveData,
                            FileName::kStarPlayerData};
constexpr std::array kTables{FileName::kStaffData,    FileName::kGoalData,       FileName::kAppearanceData,
                             FileName::kCurrencyData, FileName::kRewardsSummary, FileName::kSkillPoints};

Dictionary* table(const char* name) {
    return parseJSONFileAsDict(name, name);
}

/// Everything that reads those files, loaded and put to work.
struct Economy {
    Economy() {
        goals.inititalizeGoalsData(stars.getAllStarsDictionary(), stars.getAgent5List());
        goals.calculateMatchStatsForPlayerOutsideTheDivision();
        goals.updateActiveGoalForGoalType(GoalType::AllStar);
        bonus.setInitialRewardData();
        stars.setUserStaffData(user->getUserStaffData());
        stars.setupSpecialPlayersList();
        stars.saveAllStarPlayersData();
        staff.setAllStarDataControllerGetPlayersDelegate(
            [this](int level) { return stars.getTotalPlayersAvailableAtLevel(level); });
        offers.setStaffData(staff.getStaffDataModel());
        offers.checkStaffUpsellAvailability(true);
        offers.checkCaptainSkillUpsellAvailability(user->getUserDataModel()->getCaptainsData());
        offers.saveActiveDataToJson();
        if (store)
            store->getBundleForRequiredCurrency(currency_type::ZeltoDollars, 1'000'000, user->getUserCurrencyData());
        makeInitialised<MOXMatchRewardsPresentationModel>(
            MOXMatchRewardsPresentationModel::Performance{15, 120, 7},
            MOXRewardSummaryData::create(table(FileName::kRewardsSummary)), staff.getStaffDataModel());
    }

    Ref<MOXUserDataController> user = make<MOXUserDataController>();
    Ref<MOXCurrencyData> store = MOXCurrencyData::create(table(FileName::kCurrencyData));
    MOXStaffDataController staff{user->getUserStaffData()};
    MOXAllStarDataController stars;
    MOXGoalsDataController goals;
    MOXBonusDataController bonus{user->getUserDataModel()};
    MOXUpsellDataController offers{user->getUserCurrencyData(), store, table(FileName::kSkillPoints)};
    MOXAppearanceDataController appearance;
};

class DamagedEconomy : public EngineTest {
protected:
    DamagedEconomy() { Economy{}; }
    static std::string soundText(const char* name) { return getDataFromJson(name, name, true); }
};

TEST_F(DamagedEconomy, AnUnreadableSaveIsKeptAndPlayGoesOn) {
    for (const char* name : kSaves) {
        const std::string sound = soundText(name);
        for (const std::string& damaged :
             {sound.substr(0, sound.size() / 2), std::string("7"), std::string("{}"), std::string()}) {
            SCOPED_TRACE(name + (": " + damaged.substr(0, 9)));
            const std::string aside = name + std::string(".damaged");
            files().remove(files().writablePath(aside));
            writeSave(name, damaged);
            const Economy economy;
            EXPECT_EQ(files().read(files().writablePath(aside)), damaged);
            EXPECT_EQ(economy.goals.getGoalStateForRunningGoalType(GoalType::Owner), kMissionGoalState::InProgress);
            EXPECT_EQ(economy.bonus.getBonusDataModel()->getDailyBonusDict().size(), 31U);
            EXPECT_EQ(economy.stars.getSpecialPlayersPool().size(), 3U);
        }
    }
}

TEST_F(DamagedEconomy, NoReaderTripsOverAbsurdValues) {
    // A small market keeps the many launches quick.
    writeSave(FileName::kStarPlayerData, R"({"players": [{"id": "ace", "agent": 5, "label": "batter", "price": 9}],
                                            "special_players": [{"id": "deuce", "agent": 1, "price": 9}]})");
    std::vector<const char*> names(kSaves.begin(), kSaves.end());
    names.insert(names.end(), kTables.begin(), kTables.end());
    for (const char* name : names) {
        const std::string sound = soundText(name);
        forEachDamagedForm(sound, [&](const std::string& damaged) {
            writeSave(name, damaged);
            EXPECT_FALSE(Economy().stars.getAllStarsDictionary().empty()) << name;
        });
        writeSave(name, sound);
    }
}

} // namespace
