/*
 * Loads, changes and saves the player's staff. The role levels pass both ways through bindFields,
 * while the assistants have a parser and a matching list builder of their own. Upgrades and
 * purchases change only the numbers held here; MOXStaffData has to be updated afterwards for its
 * current and next members to follow.
 */
#include "data/staff/MOXUserStaffData.h"

#include "data/records/RecordFields.h"
#include "framework/support/ErrorReport.h"
#include "services/analytics/KZEventLogger.h"

using namespace engine;

namespace {

// Shared by parsing and saving, so that both use the same keys.
constexpr const char* kAssistantsKey = "assistants";
constexpr const char* kLevelKey = "level";
constexpr const char* kSelectedKey = "selected";

} // namespace

// The doctor's level is merely carried along without a range, as no upgrade reaches it.
void MOXUserStaffData::bindFields(auto& a_self, auto& a_fields) {
    a_fields.required("bat_coach_level", a_self.m_iBatCoachLevel, {0, kTopLevel});
    a_fields.required("bowl_coach_level", a_self.m_iBowlCoachLevel, {0, kTopLevel});
    a_fields.required("field_coach_level", a_self.m_iFieldCoachLevel, {0, kTopLevel});
    a_fields.required("team_agent_level", a_self.m_iAgentLevel, {0, kTopLevel});
    a_fields.required("team_doctor_level", a_self.m_iDoctorLevel);
}

MOXUserStaffData* MOXUserStaffData::create(const Dictionary* a_ptrInfo) {
    auto* staff = makeInitialised<MOXUserStaffData>(a_ptrInfo);
    if (!staff) logCrashHandledEvent("MOXUserStaffData::create", "ERROR: Failed to create.", " ");
    return staff;
}

bool MOXUserStaffData::init(const Dictionary* a_ptrInfo) {
    FieldReader fields(a_ptrInfo);
    bindFields(*this, fields);
    // A level beyond the catalogue would leave the post with nobody to show.
    for (int* level : {&m_iBatCoachLevel, &m_iBowlCoachLevel, &m_iFieldCoachLevel, &m_iAgentLevel})
        *level = std::min(*level, kTopLevel);
    // The assistants are parsed only if the role levels are complete. Either failure ends in the
    // same report and makes init fail.
    if (fields.isComplete() && parseAssistantsList(fields.array(kAssistantsKey))) return true;

    constexpr const char* kCause = "FATAL ERROR: MOXUserStaffData initialization failed!";
    engine::log("%s", kCause);
    logCrashHandledEvent("MOXUserStaffData::init", kCause, " ");
    return false;
}

bool MOXUserStaffData::parseAssistantsList(const Array* a_ptrAssistants) {
    for (const Dictionary* assistant : dictionariesIn(a_ptrAssistants)) {
        const FieldReader fields(assistant);
        const int level = fields.count(kLevelKey);
        // One entry with a negative level or a blank one fails the whole list.
        if (level < 0 || fields.text(kLevelKey).empty()) return false;
        // Repeated levels are stored once, and the last entry marked as selected wins. Entries 0,
        // 1 (selected) and 1 again give the list {0, 1} with 1 selected.
        if (!owns(level)) m_assistants.push_back(level);
        if (fields.flag(kSelectedKey)) m_iSelectedAssistant = level;
    }
    // The selection starts at -1, so an empty list fails, and so does one with nobody selected.
    return m_iSelectedAssistant >= 0;
}

Dictionary* MOXUserStaffData::toDictionary() const {
    FieldWriter fields;
    bindFields(*this, fields);
    return fields.field(kAssistantsKey, createListOfAssistantDictionaries()).dictionary();
}

Array* MOXUserStaffData::createListOfAssistantDictionaries() const {
    auto* assistants = Array::create();
    // The selection is saved as a flag on its own entry, not as a separate key. Since no level is
    // stored twice, at most one entry carries it.
    for (const int level : m_assistants)
        assistants->add(
            FieldWriter().field(kLevelKey, level).field(kSelectedKey, level == m_iSelectedAssistant).dictionary());
    return assistants;
}

// A level of 4 becomes 5, and 5 stays 5. The event is logged either way, with 0 for a tag that has
// no level, such as Assistant.
void MOXUserStaffData::upgradeStaffMember(StaffMemberTag a_eTag) {
    int* level = levelOf(a_eTag);
    if (level && *level < kTopLevel) ++*level;
    eventLogger().logStaffUpgradedEvent(a_eTag, level ? *level : 0);
}

bool MOXUserStaffData::owns(int a_iAssistantLevel) const {
    return std::ranges::find(m_assistants, a_iAssistantLevel) != m_assistants.end();
}

// For an assistant already owned this only changes the selection. Adding him when missing keeps
// the selected one always among those owned.
void MOXUserStaffData::purchaseAndSetAssistant(int a_iLevel) {
    if (!owns(a_iLevel)) m_assistants.push_back(a_iLevel);
    m_iSelectedAssistant = a_iLevel;
}

// Returns a pointer to the member itself so that the caller can raise it. Assistants are bought
// one by one instead of upgraded, so they give null, as Invalid does.
int* MOXUserStaffData::levelOf(StaffMemberTag a_eTag) {
    switch (a_eTag) {
        case StaffMemberTag::Agent: return &m_iAgentLevel;
        case StaffMemberTag::BattingCoach: return &m_iBatCoachLevel;
        case StaffMemberTag::BowlingCoach: return &m_iBowlCoachLevel;
        case StaffMemberTag::FieldingCoach: return &m_iFieldCoachLevel;
        default: return nullptr;
    }
}
