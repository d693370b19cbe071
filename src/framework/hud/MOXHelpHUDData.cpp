/*
 * Holds the help speakers' records, replacing owner and captain when the team changes while the
 * staff stays, and passes on word of a seen screen.
 */
#include "framework/hud/MOXHelpHUDData.h"

#include "data/records/CPlayerData.h"
#include "data/records/TeamOwnerData.h"
#include "data/staff/MOXStaffData.h"

MOXHelpHUDData* MOXHelpHUDData::create(const TeamOwnerData* a_ptrOwner, CPlayerData* a_ptrCaptain,
                                       MOXStaffData* a_ptrStaff) {
    auto* data = engine::make<MOXHelpHUDData>();
    data->m_ptrStaff = a_ptrStaff;
    data->updateTeamRelatedData(a_ptrOwner, a_ptrCaptain);
    return data;
}

void MOXHelpHUDData::updateTeamRelatedData(const TeamOwnerData* a_ptrOwner, CPlayerData* a_ptrCaptain) {
    // The owner is rebuilt from a dictionary, so later edits to the caller's record don't show
    // here. The captain is shared, and null clears him.
    if (a_ptrOwner) m_ptrOwner = TeamOwnerData::create(a_ptrOwner->toDictionary());
    m_ptrCaptain = a_ptrCaptain;
}

void MOXHelpHUDData::updateUserScreensInfo(const std::string& a_strHelpKey) const {
    if (m_onScreenSeen) m_onScreenSeen(a_strHelpKey);
}
