/*
 * Holds what MOXGoalsDataController puts together for display; nothing here is computed or
 * checked. The controller fills a new model through the setters. When a goal is closed it replaces
 * only the three goals and the rival, so the captain, staff, rate and division level stay as they
 * were until the next model is built. Pointers may be null, and readers have to test for that.
 */
#pragma once

#include "data/goals/MOXGoalsData.h"
#include "data/records/StarLists.h"
#include "data/staff/MOXStaffData.h"

/// What the goals screen shows. A giver whose list is finished has no active goal.
class MOXGoalsPresentationModel : public engine::Object {
public:
    MOXGoalsPresentationModel();
    ~MOXGoalsPresentationModel() override;

    MOXOwnersGoal* getActiveOwnerGoal() const { return m_ptrOwnersGoal.get(); }
    // Null is a normal argument: the controller passes it when the owner has no running goal.
    void setActiveOwnerGoal(MOXOwnersGoal* a_ptrGoal) { m_ptrOwnersGoal = a_ptrGoal; }
    MOXAllStarsGoal* getActiveAllStarGoal() const { return m_ptrAllStarsGoal.get(); }
    void setActiveAllStarGoal(MOXAllStarsGoal* a_ptrGoal) { m_ptrAllStarsGoal = a_ptrGoal; }
    MOXBookmakersGoal* getActiveBookMakerGoal() const { return m_ptrBookmakersGoal.get(); }
    void setActiveBookMakerGoal(MOXBookmakersGoal* a_ptrGoal) { m_ptrBookmakersGoal = a_ptrGoal; }

    // The controller reads this back to find the next rival after a goal is closed, so it has to
    // hold the same stars the races draw from.
    const StarDictionary& getAllStarPlayerDictionary() const { return m_stars; }
    // Taken by value and moved in: a temporary is not copied, while a named dictionary is copied
    // once and stays with the caller.
    void setAllStarPlayerDictionary(StarDictionary a_stars) { m_stars = std::move(a_stars); }
    const std::string& getTeamOwnerAvatar() const { return m_strOwnerAvatar; }
    void setTeamOwnerAvatar(std::string a_strPicture) { m_strOwnerAvatar = std::move(a_strPicture); }
    CPlayerData* getUserCaptainData() const { return m_ptrCaptain.get(); }
    void setUserCaptainData(CPlayerData* a_ptrCaptain) { m_ptrCaptain = a_ptrCaptain; }
    MOXStaffData* getStaffData() const { return m_ptrStaff.get(); }
    void setStaffData(MOXStaffData* a_ptrStaff) { m_ptrStaff = a_ptrStaff; }
    /// The star player whom the captain is racing, or null.
    AllStarPlayerData* getAllStarData() const { return m_ptrRival.get(); }
    // Not checked against m_stars; the caller has to look the rival up there first.
    void setAllStarData(AllStarPlayerData* a_ptrRival) { m_ptrRival = a_ptrRival; }
    const std::string& getBookMakerImage() const { return m_strBookMakerImage; }
    void setBookMakerImage(std::string a_strPicture) { m_strBookMakerImage = std::move(a_strPicture); }
    float getDollarExgRate() const { return m_fDollarRate; }
    void setDollarExgRate(float a_fRate) { m_fDollarRate = a_fRate; }
    int getDivisionLevel() const { return m_iDivisionLevel; }
    void setDivisionLevel(int a_iLevel) { m_iDivisionLevel = a_iLevel; }

private:
    engine::Ref<MOXOwnersGoal> m_ptrOwnersGoal;
    engine::Ref<MOXAllStarsGoal> m_ptrAllStarsGoal;
    engine::Ref<MOXBookmakersGoal> m_ptrBookmakersGoal;
    StarDictionary m_stars;
    std::string m_strOwnerAvatar;
    engine::Ref<CPlayerData> m_ptrCaptain;
    engine::Ref<MOXStaffData> m_ptrStaff;
    engine::Ref<AllStarPlayerData> m_ptrRival;
    std::string m_strBookMakerImage;
    // Zero until it is set, so it must not be used as a divisor before then.
    float m_fDollarRate = 0;
    int m_iDivisionLevel = 0;
};
