/*
 * Turns the lists of daily and one-time bonuses into maps by day, and back into lists for the
 * player's own save file. Reading and writing share their keys, so a saved table can be loaded
 * again by `init`.
 */
#include "data/economy/MOXBonusData.h"

#include "data/records/RecordLists.h"
#include "framework/FileNames.h"
#include "framework/support/JsonFiles.h"

using namespace engine;

namespace {

constexpr const char* kDailyKey = "daily";
constexpr const char* kOnceKey = "once";

MOXBonusData::BonusDictionary populateBonusList(const Array* a_ptrBonuses) {
    MOXBonusData::BonusDictionary byDay;
    // If a day occurs twice, the later entry replaces the earlier one.
    for (const auto& bonus : readRecordsUntilFailure<MOXBonusModel>(a_ptrBonuses)) byDay[bonus->getDayNumber()] = bonus;
    return byDay;
}

Array* toBonusList(const MOXBonusData::BonusDictionary& a_byDay) {
    auto* bonuses = Array::create();
    // The map is sorted, so the days are written in ascending order.
    for (const auto& [day, bonus] : a_byDay) bonuses->add(bonus->toDictionary());
    return bonuses;
}

} // namespace

MOXBonusData* MOXBonusData::create(const Dictionary* a_ptrInfo) {
    auto* table = makeInitialised<MOXBonusData>(a_ptrInfo);
    if (!table) engine::log("MOXBonusData FAILED in create");
    return table;
}

// Fails only without a dictionary. Lists that yield no bonus still count as success, so whoever
// needs a daily track must check that the map is not empty.
bool MOXBonusData::init(const Dictionary* a_ptrInfo) {
    if (!a_ptrInfo) return false;
    m_daily = populateBonusList(a_ptrInfo->array(kDailyKey));
    m_once = populateBonusList(a_ptrInfo->array(kOnceKey));
    return true;
}

bool MOXBonusData::saveActiveDataToJson() const {
    FieldWriter fields;
    fields.field(kDailyKey, toBonusList(m_daily)).field(kOnceKey, toBonusList(m_once));
    return saveAsJson(fields.dictionary(), FileName::kActiveDailyBonusData);
}
