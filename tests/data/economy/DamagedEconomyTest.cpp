/*
 * Feeds damaged forms of the economy's tables and saves to the code that reads them, and checks
 * that it carries on with sensible values. Each entry of kReaders pairs a file with a function
 * that loads it, uses the result and saves as the game would. The test runs that function once on
 * sound data, then again for every damaged form. Tables are damaged in a temporary resource folder
 * and saves in the save folder. Some saves must also leave the unreadable text beside them under
 * the added ending ".damaged".
 */
#include "data/appearance/MOXAppearanceDataController.h"
#include "data/controllers/MOXUserDataController.h"
#include "data/economy/MOXBonusDataController.h"
#include "data/economy/MOXEnergySystemController.h"
#include "data/economy/MOXMatchRewardsPresentationModel.h"
#include "data/economy/MOXRewardSummaryData.h"
#include "data/economy/MOXUpsellDataController.h"
#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/goals/MOXGoalsDataController.h"
#include "data/records/MOXUserData.h"
#include "data/staff/MOXStaffDataController.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "framework/support/SaveTransaction.h"
#include "host/Host.h"
#include "season/MOXAllStarDataController.h"
#include "support/DamagedSaves.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace FileName;

namespace {

/// The wallet is a part of the profile. A file of its own here spares its reader the rest.
constexpr const char* kWallet = "wallet.json";

/// What the readers need besides their files.
struct Club {
    // The staff data comes from the profile, so user has to be declared before the members that
    // are built from it.
    Club() { stars.setUserStaffData(user->getUserStaffData()); }

    Ref<MOXUserDataController> user = make<MOXUserDataController>();
    MOXStaffDataController staff{user->getUserStaffData()};
    MOXAllStarDataController stars;
};

Dictionary* table(const char* name) {
    return parseJSONFileAsDict(name, name);
}

// Each of these loads its files, works with whatever did load, and saves what it would in the game.

void useGoals(Club& club) {
    MOXGoalsDataController goals;
    if (!goals.inititalizeGoalsData(club.stars.getAllStarsDictionary(), club.stars.getAgent5List())) return;
    // There is a running owner goal exactly when the list has goals to choose from, so damage may
    // empty both but not just one.
    EXPECT_EQ(goals.getOwnersRunningGoal() == nullptr, goals.getGoalsDataModel()->getOwnerGoalsList().empty());
    goals.calculateMatchStatsForPlayerOutsideTheDivision();
    if (const MOXAllStarsGoal* race = goals.getAllStarsRunningGoal()) {
        EXPECT_THAT(race->getOpponentGoalPercentage(), testing::AllOf(testing::Ge(0), testing::Le(100)));
    }
    goals.updateActiveGoalForGoalType(GoalType::AllStar);
}

void useBonusTable(Club& club) {
    MOXBonusDataController(club.user->getUserDataModel()).setInitialRewardData();
}

void useSavedBonuses(Club& club) {
    const MOXBonusDataController bonus(club.user->getUserDataModel());
    // Both ends count: day 0 and day kTrackDays each need an entry, even if the saved track has
    // lost some.
    for (int day = 0; day <= MOXBonusData::kTrackDays; ++day)
        EXPECT_TRUE(bonus.getBonusDataModel()->getDailyBonusDict().contains(day)) << day;
}

void useStoreAndOffers(Club& club) {
    MOXUserCurrencyData* wallet = club.user->getUserCurrencyData();
    // Null when the table is refused. The offers below are built with it all the same, so they
    // have to cope without a store.
    MOXCurrencyData* store = MOXCurrencyData::create(table(kCurrencyData));
    for (const currency_type currency : {currency_type::ZeltoTokens, currency_type::ZeltoDollars}) {
        if (const auto* bundle = store ? store->getBundleForRequiredCurrency(currency, 1'000'000, wallet) : nullptr) {
            EXPECT_GE(bundle->getBundlePrice(), 0);
        }
    }

    // A new wallet next to the profile's own, so that the check for a purchase offer also runs on
    // one that nothing was paid into.
    auto* emptyWallet = make<MOXUserCurrencyDataEx>();
    MOXUpsellDataController(emptyWallet, store, nullptr).checkIAPUpsellAvailability(1);
    MOXUpsellDataController offers(wallet, store, table(kSkillPoints));
    offers.checkCaptainSkillUpsellAvailability(club.user->getUserDataModel()->getCaptainsData());
    offers.resetStarPlayerEntriesInActiveUpsellData("");
}

void useStars(Club& club) {
    MOXAllStarDataController stars;
    // Holds for every form of the file: a damaged save may not leave the market without players.
    EXPECT_FALSE(stars.getAllStarsDictionary().empty());
    stars.setUserStaffData(club.user->getUserStaffData());
    stars.setupSpecialPlayersList();
    stars.getTotalPlayersAvailableAtLevel(1);
    stars.saveAllStarPlayersData();
}

MOXMatchRewardsPresentationModel* payAMatch(const MOXStaffData* staff) {
    auto* rewards =
        makeInitialised<MOXMatchRewardsPresentationModel>(MOXMatchRewardsPresentationModel::Performance{15, 120, 7},
                                                          MOXRewardSummaryData::create(table(kRewardsSummary)), staff);
    // If the smallest of the three is not negative, none of them is.
    EXPECT_GE(std::min({rewards->getMatchFee(), rewards->getWinBonus(), rewards->getSixesBonus()}), 0);
    return rewards;
}

void useRewardRules(Club& club) {
    // Leaves a rewards file behind. useSavedRewards can read it later only because this has run.
    saveAsJson(payAMatch(club.staff.getStaffDataModel())->toDictionary(), kMatchRewards);
}

void useSavedRewards(Club& club) {
    const auto* rewards =
        MOXMatchRewardsPresentationModel::create(table(kMatchRewards), club.staff.getStaffDataModel());
    if (!rewards) return;
    EXPECT_GE(std::min({rewards->getMatchFee(), rewards->getWinBonus(), rewards->getSixesBonus()}), 0);
}

void useStaff(Club& club) {
    // Builds a controller of its own, since the club's read its table when the fixture was set up
    // and would not see the damage.
    MOXStaffDataController staff(club.user->getUserStaffData());
    // Captures the club by reference, which holds because the controller ends with this function.
    staff.setAllStarDataControllerGetPlayersDelegate(
        [&](int level) { return club.stars.getTotalPlayersAvailableAtLevel(level); });
    MOXUpsellDataController offers(club.user->getUserCurrencyData(), nullptr, nullptr);
    offers.setStaffData(staff.getStaffDataModel());
    offers.checkStaffUpsellAvailability(true);
    payAMatch(staff.getStaffDataModel());
}

void useEnergy(Club&) {
    auto* wallet = MOXUserCurrencyDataEx::create(table(kWallet));
    if (!wallet) return;
    // Drinks are written back through the wallet's setter. The payment callback stands in for the
    // currency check and accepts any price that is not negative, so buying at the end fails only
    // if damage has led to a price below zero or stops the purchase itself.
    MOXEnergySystemController energy(wallet, std::bind_front(&MOXUserCurrencyDataEx::setEnergyDrinks, wallet),
                                     [](currency_type, int price, auto&&...) { return price >= 0; }, {"division_02"});
    energy.setEnergyControllerForDivision("division_02");
    energy.updateEnergyDrinks();
    energy.deductEnergyDrinksForMatch();
    energy.collectVideoReward();
    // The capacity comes from the table, which may be the damaged file, so it is asked for here
    // and not written as a number.
    const int capacity = energy.getEnergyDataForCurrentDivision()->getDrinksStorageCapacity();
    EXPECT_THAT(wallet->getAvailableEnergyDrinks(), testing::AllOf(testing::Ge(0), testing::Le(capacity)));
    EXPECT_TRUE(energy.buyMissingDrinks());
}

void useAppearance(Club&) {
    // Building the controller is the whole use: it is enough that this gets through.
    const MOXAppearanceDataController appearance;
}

// Decides where the damaged text is written, to the tables or to the save folder, and whether a
// copy of it has to be kept.
enum class Kind {
    Table,
    Save,
    /// A save that starts afresh when it cannot be read, with the unreadable text kept beside it.
    ReplaceableSave,
};

struct Reader {
    const char* file;
    Kind kind;
    void (*use)(Club&);
};

// Lets GoogleTest name the file in its messages, where it would otherwise print the bytes of the
// struct.
void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.file;
}

// One function can serve several files, and each entry damages just its own while the others stay
// sound. The wallet is listed as a table because the fixture puts it among the tables.
constexpr Reader kReaders[] = {
    {kActiveGoalData, Kind::ReplaceableSave, useGoals},
    {kActiveDailyBonusData, Kind::ReplaceableSave, useSavedBonuses},
    {kUpsellActiveData, Kind::ReplaceableSave, useStoreAndOffers},
    {kStarPlayerData, Kind::ReplaceableSave, useStars},
    {kMatchRewards, Kind::Save, useSavedRewards},
    {kWallet, Kind::Table, useEnergy},
    {kDivisionEnergySystemData, Kind::Table, useEnergy},
    {kGoalData, Kind::Table, useGoals},
    {kDailyBonusData, Kind::Table, useBonusTable},
    {kCurrencyData, Kind::Table, useStoreAndOffers},
    {kUpsellData, Kind::Table, useStoreAndOffers},
    {kSkillPoints, Kind::Table, useStoreAndOffers},
    {kRewardsSummary, Kind::Table, useRewardRules},
    {kStaffData, Kind::Table, useStaff},
    {kAppearanceData, Kind::Table, useAppearance},
};

/// Runs on copies of the packaged tables, so that those can be damaged too.
class DamagedEconomy : public EngineTest, public testing::WithParamInterface<Reader> {
protected:
    struct OnlineHost : host::Host {
        bool isInternetConnected() override { return true; }
    };

    DamagedEconomy() {
        // The steps depend on their order. The packaged tables are copied while the resource root
        // still points at them, some are then replaced by smaller ones, the root is moved to the
        // copies, and only then is the club built, so that it reads those.
        host::install(&device);
        for (const Reader& reader : kReaders)
            if (const auto text = files().readResource(reader.file)) writeTable(reader.file, *text);
        // The profile is not one of the readers, so the loop above does not copy it.
        writeTable(kUserData, getDataFromJson(kUserData));
        // A small market keeps the many launches quick.
        writeTable(kStarPlayerData, R"({"players": [{"id": "ace", "agent": 5, "label": "batter", "price": 9},
                                                    {"id": "deuce", "agent": 1, "price": 9}],
                                        "special_players": [{"id": "trey", "agent": 1, "price": 9}]})");
        writeTable(kWallet, R"({"zelto_tokens": 5, "zelto_dollars": 5, "energy_drinks": 3, "video_rewards_left": 1,
                                "projected_energy_full_timestamp": 4000000000, "energy_file_version": "1",
                                "storage_capacity": 10, "replenish_time": 7, "corresponding_recharge_time": 7})");
        files().setResourceRoot(tables.path());
        club.emplace();
    }
    // The device is a member and is destroyed after this body, so the host has to let go of it
    // here.
    ~DamagedEconomy() override { host::install(nullptr); }

    void writeTable(const char* name, const std::string& text) const { files().write(tables.path() / name, text); }

    OnlineHost device;
    TemporaryFolder tables;
    std::optional<Club> club;
};

TEST_P(DamagedEconomy, IsSurvived) {
    const auto [file, kind, use] = GetParam();
    // Writes the saved rewards, without which the reader of that file would have nothing to load
    // and the sound text would be empty.
    useRewardRules(*club);
    use(*club);
    // The run just above has written the saves, so a save can serve as the sound text too.
    const std::string sound = kind == Kind::Table ? getDataFromJson(file) : readSave(file);
    ASSERT_NE(sound, "");

    int setAside = 0;
    forEachDamagedForm(sound, [&](const std::string& damaged) {
        // Waits for pending writes, which could otherwise put a file back after the folder is
        // emptied.
        finishSaving();
        // Also clears the copy kept for the previous form, so that one found below must come from
        // this form.
        for (const auto& save : std::filesystem::directory_iterator(saveFolder.path())) files().remove(save);
        kind == Kind::Table ? writeTable(file, damaged) : writeSave(file, damaged);
        logLines.clear();
        use(*club);

        finishSaving();
        const auto kept = files().read(files().writablePath(file + std::string(".damaged")));
        const bool parses = convertJsonStringToDictionary(damaged) || convertJsonStringToArray(damaged);
        // Only replaceable saves go further. A form that parses and left no copy was accepted; one
        // that does not parse must have left a copy.
        if (kind != Kind::ReplaceableSave || (parses && !kept)) return;
        EXPECT_TRUE(kept == damaged);
        // Adds 1 only for text that is valid JSON and was still set aside, that is, refused for
        // its content.
        setAside += parses;
    });
    // Replaceable saves need at least one such case. For the other kinds the count stays 0,
    // because their forms return before it.
    EXPECT_EQ(setAside > 0, kind == Kind::ReplaceableSave) << "JSON of the wrong shape";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedEconomy, testing::ValuesIn(kReaders),
                         [](const auto& reader) { return removeExtension(reader.param.file); });

} // namespace
