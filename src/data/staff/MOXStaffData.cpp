/*
 * Sorts the catalogue's members into roles and points, for each role, at the member whom the
 * player's level picks. The lists are read once in init; the current and next pointers are derived
 * from them and from the player's staff, so the two update methods must run again whenever that
 * staff changes. Coaches and agents are found by position in the sorted list, assistants by
 * comparing levels.
 */
#include "data/staff/MOXStaffData.h"

#include "data/records/RecordLists.h"

using namespace engine;

MOXStaffData* MOXStaffData::create(const Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff) {
    return makeInitialised<MOXStaffData>(a_ptrCatalogue, a_ptrUserStaff);
}

bool MOXStaffData::init(const Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff) {
    if (!a_ptrCatalogue || !a_ptrUserStaff) return false;
    m_batting.populateCoachList(a_ptrCatalogue->array("batting"));
    m_bowling.populateCoachList(a_ptrCatalogue->array("bowling"));
    m_fielding.populateCoachList(a_ptrCatalogue->array("fielding"));
    m_doctor.populateCoachList(a_ptrCatalogue->array("doctor"));
    m_agent.populateCoachList(a_ptrCatalogue->array("agent"));
    m_assistant.populateCoachList(a_ptrCatalogue->array("assistant"));
    m_ptrUserStaff = a_ptrUserStaff;
    // Both calls need the sorted lists and m_ptrUserStaff, so they come last.
    updateCurrentAndNextCoaches();
    readyAssistantsListForUI();
    return true;
}

namespace {

/// By level, lowest first; members of one level keep their order.
void sortStaffMembersArray(StaffList& a_members) {
    std::ranges::stable_sort(a_members, {}, &MOXStaffModel::getLevel);
}

} // namespace

// The list keeps the models alive through its Refs, while current and next are plain pointers into
// it. Refilling it later would call for choosing them anew.
void MOXStaffData::Role::populateCoachList(const Array* a_ptrMembers) {
    members = readRecordsUntilFailure<MOXStaffModel>(a_ptrMembers);
    sortStaffMembersArray(members);
}

// The level serves as the index, which fits only while the sorted levels run from 0 without gaps.
// With six members, level 2 gives members[2] and next members[3]; level 5 gives members[5] and no
// next. A level past the end leaves both pointers as they were, and so does a negative one, which
// the cast turns into a huge index.
void MOXStaffData::Role::hire(int a_iLevel) {
    const auto index = static_cast<std::size_t>(a_iLevel);
    if (index >= members.size()) return;
    current = members[index];
    next = index + 1 < members.size() ? members[index + 1].get() : nullptr;
}

void MOXStaffData::updateCurrentAndNextCoaches() {
    m_batting.hire(m_ptrUserStaff->getBatCoachLevel());
    m_bowling.hire(m_ptrUserStaff->getBowlCoachLevel());
    m_fielding.hire(m_ptrUserStaff->getFieldCoachLevel());
    m_agent.hire(m_ptrUserStaff->getTeamAgentLevel());
}

// current is not cleared first: on a later run the earlier choice stays unless another assistant's
// level matches the selected one.
void MOXStaffData::readyAssistantsListForUI() {
    for (MOXStaffModel* assistant : m_assistant.members) {
        assistant->setIsPurchased(m_ptrUserStaff->owns(assistant->getLevel()));
        // The first stands in for an unknown one, since most help is spoken by the assistant.
        if (!m_assistant.current || assistant->getLevel() == m_ptrUserStaff->getSelectedAssistantLevel())
            m_assistant.current = assistant;
    }
}

// Invalid is the one tag without a role; the two getters below pass that on as null.
const MOXStaffData::Role* MOXStaffData::roleOf(StaffMemberTag a_eTag) const {
    switch (a_eTag) {
        case StaffMemberTag::Assistant: return &m_assistant;
        case StaffMemberTag::Agent: return &m_agent;
        case StaffMemberTag::BattingCoach: return &m_batting;
        case StaffMemberTag::BowlingCoach: return &m_bowling;
        case StaffMemberTag::FieldingCoach: return &m_fielding;
        default: return nullptr;
    }
}

MOXStaffModel* MOXStaffData::getCurrentMember(StaffMemberTag a_eTag) const {
    const Role* role = roleOf(a_eTag);
    return role ? role->current : nullptr;
}

MOXStaffModel* MOXStaffData::getNextMember(StaffMemberTag a_eTag) const {
    const Role* role = roleOf(a_eTag);
    return role ? role->next : nullptr;
}

void MOXStaffData::setAvailableAllStarPlayers(int a_iCurrent, int a_iNext) {
    m_iCurrentAllStars = a_iCurrent;
    m_iNextAllStars = a_iNext;
}
