#include "data/goals/MOXGoalsPresentationModel.h"

MOXGoalsPresentationModel::MOXGoalsPresentationModel(StarDictionary a_stars, CPlayerData* a_ptrCaptain,
                                                     MOXStaffData* a_ptrStaff, float a_fDollarRate,
                                                     int a_iDivisionLevel)
    : m_stars(std::move(a_stars)),
      m_ptrCaptain(a_ptrCaptain),
      m_ptrStaff(a_ptrStaff),
      m_fDollarRate(a_fDollarRate),
      m_iDivisionLevel(a_iDivisionLevel) {
    engine::log("CONSTRUCTOR finished MOXGoalsPresentationModel");
}

MOXGoalsPresentationModel::~MOXGoalsPresentationModel() {
    engine::log("DESTRUCTOR finished MOXGoalsPresentationModel");
}

void MOXGoalsPresentationModel::setActiveGoals(MOXOwnersGoal* a_ptrOwners, MOXBookmakersGoal* a_ptrBookmakers,
                                               MOXAllStarsGoal* a_ptrAllStars) {
    m_ptrOwnersGoal = a_ptrOwners;
    m_ptrBookmakersGoal = a_ptrBookmakers;
    m_ptrAllStarsGoal = a_ptrAllStars;
}

AllStarPlayerData* MOXGoalsPresentationModel::getAllStarData() const {
    if (!m_ptrAllStarsGoal) return nullptr;
    const auto rival = m_stars.find(m_ptrAllStarsGoal->getSelectedPlayerId());
    return rival == m_stars.end() ? nullptr : rival->second.get();
}
