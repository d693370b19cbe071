#pragma once

#include "data/staff/MOXStaffModel.h"
#include "data/staff/MOXUserStaffData.h"

/// The staff catalogue seen from the player's club: for each role, who holds it and whom an upgrade would bring.
class MOXStaffData : public engine::Object {
public:
    static MOXStaffData* create(const engine::Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff);
    bool init(const engine::Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff);

    /// Both follow the player's staff after a change.
    void updateCurrentAndNextCoaches();
    void readyAssistantsListForUI();

    MOXStaffModel* getCurrentBattingCoach() const { return m_batting.current; }
    MOXStaffModel* getCurrentBowlingCoach() const { return m_bowling.current; }
    MOXStaffModel* getCurrentFieldingCoach() const { return m_fielding.current; }
    MOXStaffModel* getCurrentAgent() const { return m_agent.current; }
    MOXStaffModel* getCurrentAssistant() const { return m_assistant.current; }
    /// No level of the player's is a doctor's, so there is never a current or next one.
    MOXStaffModel* getCurrentDoctor() const { return m_doctor.current; }
    /// The next member is null at the top level.
    MOXStaffModel* getNextBattingCoach() const { return m_batting.next; }
    MOXStaffModel* getNextBowlingCoach() const { return m_bowling.next; }
    MOXStaffModel* getNextFieldingCoach() const { return m_fielding.next; }
    MOXStaffModel* getNextAgent() const { return m_agent.next; }
    MOXStaffModel* getNextDoctor() const { return m_doctor.next; }
    /// The same by role. Assistants have no next.
    MOXStaffModel* getCurrentMember(StaffMemberTag a_eTag) const;
    MOXStaffModel* getNextMember(StaffMemberTag a_eTag) const;
    const StaffList& getAssistantsList() const { return m_assistant.members; }

    /// How many star players the current agent, and the next, can deal with.
    void setAvailableAllStarPlayers(int a_iCurrent, int a_iNext);
    int getCurrentAvailableAllStars() const { return m_iCurrentAllStars; }
    int getNextAvailableAllStars() const { return m_iNextAllStars; }

private:
    struct Role {
        void populateCoachList(const engine::Array* a_ptrMembers);
        void hire(int a_iLevel);

        StaffList members;
        MOXStaffModel* current = nullptr;
        MOXStaffModel* next = nullptr;
    };

    const Role* roleOf(StaffMemberTag a_eTag) const;

    Role m_batting, m_bowling, m_fielding, m_doctor, m_agent, m_assistant;
    engine::Ref<MOXUserStaffData> m_ptrUserStaff;
    int m_iCurrentAllStars = 0;
    int m_iNextAllStars = 0;
};
