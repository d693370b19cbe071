#pragma once

#include "data/goals/MOXGoalsData.h"
#include "data/records/StarLists.h"
#include "data/staff/MOXStaffData.h"

/// What the goals screen shows. A giver whose list is finished has no active goal.
class MOXGoalsPresentationModel : public engine::Object {
public:
    MOXGoalsPresentationModel(StarDictionary a_stars, CPlayerData* a_ptrCaptain, MOXStaffData* a_ptrStaff,
                              float a_fDollarRate, int a_iDivisionLevel);
    ~MOXGoalsPresentationModel() override;

    void setActiveGoals(MOXOwnersGoal* a_ptrOwners, MOXBookmakersGoal* a_ptrBookmakers, MOXAllStarsGoal* a_ptrAllStars);
    MOXOwnersGoal* getActiveOwnerGoal() const { return m_ptrOwnersGoal.get(); }
    MOXBookmakersGoal* getActiveBookMakerGoal() const { return m_ptrBookmakersGoal.get(); }
    MOXAllStarsGoal* getActiveAllStarGoal() const { return m_ptrAllStarsGoal.get(); }
    /// The star player whom the captain is racing, or null.
    AllStarPlayerData* getAllStarData() const;

    const StarDictionary& getAllStarPlayerDictionary() const { return m_stars; }
    CPlayerData* getUserCaptainData() const { return m_ptrCaptain.get(); }
    MOXStaffData* getStaffData() const { return m_ptrStaff.get(); }
    std::string getTeamOwnerAvatar() const { return "IMAGE_Big_Wig.png"; }
    std::string getBookMakerImage() const { return "IMAGE_John_Bookmaker.png"; }
    float getDollarExgRate() const { return m_fDollarRate; }
    int getDivisionLevel() const { return m_iDivisionLevel; }

private:
    engine::Ref<MOXOwnersGoal> m_ptrOwnersGoal;
    engine::Ref<MOXBookmakersGoal> m_ptrBookmakersGoal;
    engine::Ref<MOXAllStarsGoal> m_ptrAllStarsGoal;
    StarDictionary m_stars;
    engine::Ref<CPlayerData> m_ptrCaptain;
    engine::Ref<MOXStaffData> m_ptrStaff;
    float m_fDollarRate;
    int m_iDivisionLevel;
};
