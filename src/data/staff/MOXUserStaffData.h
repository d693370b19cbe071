#pragma once

#include "data/staff/StaffMemberTag.h"
#include "engine/Engine.h"

/// The staff that the player has hired: a level for each role, and the assistants bought so far.
class MOXUserStaffData : public engine::Object {
public:
    static constexpr int kTopLevel = 5;

    static MOXUserStaffData* create(const engine::Dictionary* a_ptrInfo);
    bool init(const engine::Dictionary* a_ptrInfo);
    engine::Dictionary* toDictionary() const;

    int getBatCoachLevel() const { return m_iBatCoachLevel; }
    int getBowlCoachLevel() const { return m_iBowlCoachLevel; }
    int getFieldCoachLevel() const { return m_iFieldCoachLevel; }
    int getTeamAgentLevel() const { return m_iAgentLevel; }
    int getTeamDoctorLevel() const { return m_iDoctorLevel; }
    /// The levels of the assistants bought, which is what tells them apart.
    const std::vector<int>& getAssistantsList() const { return m_assistants; }
    bool owns(int a_iAssistantLevel) const;
    int getSelectedAssistantLevel() const { return m_iSelectedAssistant; }

    void upgradeStaffMember(StaffMemberTag a_eTag);
    void purchaseAndSetAssistant(int a_iLevel);

private:
    static void bindFields(auto& a_self, auto& a_fields);
    bool parseAssistantsList(const engine::Array* a_ptrAssistants);
    engine::Array* createListOfAssistantDictionaries() const;
    int* levelOf(StaffMemberTag a_eTag);

    int m_iBatCoachLevel = 0;
    int m_iBowlCoachLevel = 0;
    int m_iFieldCoachLevel = 0;
    int m_iAgentLevel = 0;
    int m_iDoctorLevel = 0;
    std::vector<int> m_assistants;
    int m_iSelectedAssistant = -1;
};
