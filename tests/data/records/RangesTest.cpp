/*
 * Checks that numbers read from saved or packaged records are held to the range of their own
 * field. A table of cases names a key, a way to make a valid record and a way to read the field
 * back; one loop writes each text into a fresh record and compares what is read. The records come
 * from packaged files or from default objects, so apart from the field under test they have their
 * usual contents.
 */
#include <gmock/gmock.h>

#include <functional>

#include "data/economy/MOXUserCurrencyDataEx.h"
#include "data/records/AllStarPlayerData.h"
#include "data/records/CTeamData.h"
#include "data/records/CTeamDataManager.h"
#include "data/records/MOXDivisionData.h"
#include "data/records/MOXUserData.h"
#include "data/records/SeasonStatsModel.h"
#include "data/staff/MOXUserStaffData.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Ranges = EngineTest;

/// A packaged table's first record, to damage one field of.
Dictionary* firstOf(const char* a_strTable, const char* a_strKey = nullptr) {
    Object* table = convertJsonStringToDictionary(getDataFromJson(a_strTable));
    // A table's root may be an object or an array; when reading it as an object gives null, it is
    // read again as an array.
    if (!table) table = convertJsonStringToArray(getDataFromJson(a_strTable));
    const Array* list = a_strKey ? cast<Dictionary>(table)->array(a_strKey) : cast<Array>(table);
    // Writing the record out and parsing it again gives the caller a separate dictionary to alter,
    // while the list itself stays const.
    return cast<Dictionary>(convertJsonStringToDictionary(getStyledJsonStringForData(list->at(0))));
}

Dictionary* newProfile() {
    return convertJsonStringToDictionary(getDataFromJson(FileName::kUserData));
}

int readProfile(Dictionary* a_ptrInfo) {
    // The profile's create takes the wallet and staff as finished objects, so they are built
    // first, each from its own part of the same dictionary.
    auto* wallet = MOXUserCurrencyDataEx::create(a_ptrInfo->dictionary(MOXUserData::kCurrencyKey));
    auto* staff = MOXUserStaffData::create(a_ptrInfo->dictionary(MOXUserData::kStaffKey));
    return MOXUserData::create(a_ptrInfo, wallet, staff)->getCurrentDivisionLevel();
}

struct Case {
    const char* key;
    // Called once for each value, so that one text written into a record cannot affect the next.
    std::function<Dictionary*()> record;
    std::function<int(Dictionary*)> read;
    /// A saved text and what it reads as.
    std::vector<std::pair<const char*, int>> values;
};

TEST_F(Ranges, EachNumberIsHeldToItsOwnFieldsRange) {
    // Saving a default object yields a dictionary that already has the field's key, which the test
    // then overwrites.
    const auto player = [] { return CPlayerData::create(Dictionary::create())->toDictionary(); };
    const auto star = [] { return AllStarPlayerData::create(Dictionary::create())->toDictionary(); };
    const auto team = [] { return firstOf(FileName::kTeamData, CTeamDataManager::kTeamsKey); };
    const auto division = [] { return firstOf(FileName::kDivisionData); };
    const auto staff = [] { return newProfile()->dictionary(MOXUserData::kStaffKey); };
    const auto season = [] { return SeasonStatsModel::create("d", "logo", "team")->toDictionary(); };
    // The division record is made empty and filled by init, so the helper checks that init
    // accepted the altered dictionary before a case reads from it.
    const auto ladder = [](Dictionary* a_ptrInfo) {
        auto* rung = make<MOXDivisionData>();
        EXPECT_TRUE(rung->init(a_ptrInfo));
        return rung;
    };
    // Limits differ between fields that look alike. Levels run from 1 to 15, so 0 reads as 1 and
    // 16 as 15. Batting may keep 99, while bowling stops at 10; fielding may be 0, batting may
    // not. An agent of 4294967295 reads as -1 and is kept, although 0 is raised to 1.
    const Case cases[] = {
        {"current_division_level", newProfile, readProfile, {{"-1", 1}, {"0", 1}, {"7", 7}, {"16", 15}}},
        {"division_level",
         division,
         [&](Dictionary* d) { return ladder(d)->getDivisionLevel(); },
         {{"-1", 1}, {"0", 1}, {"99", 15}}},
        {"division_name", division, [&](Dictionary* d) { return ladder(d)->getDivisionName(); }, {{"40", 15}}},
        {"skillBat",
         player,
         [](Dictionary* d) { return CPlayerData::create(d)->getBattingSkill(); },
         {{"0", 1}, {"99", 99}, {"500", 99}}},
        {"skillBowl",
         player,
         [](Dictionary* d) { return CPlayerData::create(d)->getBowlingSkill(); },
         {{"0", 1}, {"11", 10}}},
        {"skillField",
         player,
         [](Dictionary* d) { return CPlayerData::create(d)->getFieldingSkill(); },
         {{"0", 0}, {"12", 10}}},
        {"agent",
         star,
         [](Dictionary* d) { return AllStarPlayerData::create(d)->getPlayerAgentLevel(); },
         {{"4294967295", -1}, {"0", 1}, {"9", 5}}},
        {"coachBowl", team, [](Dictionary* d) { return CTeamData::create(d)->getBowlingCoachValue(); }, {{"6", 5}}},
        {"bat_coach_level",
         staff,
         [](Dictionary* d) { return MOXUserStaffData::create(d)->getBatCoachLevel(); },
         {{"-1", 0}, {"8", 5}}},
        {"team_agent_level",
         staff,
         [](Dictionary* d) { return MOXUserStaffData::create(d)->getTeamAgentLevel(); },
         {{"6", 5}}},
        {"most_runs_award",
         season,
         [](Dictionary* d) { return SeasonStatsModel::create(d)->getMostRunsRank(); },
         {{"11", 10}, {"3", 3}}},
    };
    for (const Case& field : cases) {
        for (const auto& [text, expected] : field.values) {
            Dictionary* record = field.record();
            // The value goes in as text, the form in which saved records hold their numbers.
            record->setText(field.key, text);
            EXPECT_EQ(field.read(record), expected) << field.key << " " << text;
        }
    }
}

} // namespace
