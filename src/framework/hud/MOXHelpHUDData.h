#pragma once

#include <functional>
#include <string>

#include "engine/Engine.h"

class CPlayerData;
class MOXStaffData;
class TeamOwnerData;

/// The people who can present a screen's help, and the way to record that it has been seen.
class MOXHelpHUDData : public engine::Object {
public:
    using ScreenSeenCallback = std::function<void(const std::string& a_strHelpKey)>;

    /// Any of the three may be null. The owner is copied.
    static MOXHelpHUDData* create(const TeamOwnerData* a_ptrOwner, CPlayerData* a_ptrCaptain, MOXStaffData* a_ptrStaff);
    /// After a change of team. Without a new owner the old one stays.
    void updateTeamRelatedData(const TeamOwnerData* a_ptrOwner, CPlayerData* a_ptrCaptain);

    TeamOwnerData* getTeamOwnerData() const { return m_ptrOwner; }
    CPlayerData* getUserCaptainData() const { return m_ptrCaptain; }
    MOXStaffData* getStaffData() const { return m_ptrStaff; }

    void setUpdateUserScreensInfoCallback(ScreenSeenCallback a_callback) { m_onScreenSeen = std::move(a_callback); }
    void updateUserScreensInfo(const std::string& a_strHelpKey) const;

private:
    engine::Ref<TeamOwnerData> m_ptrOwner;
    engine::Ref<CPlayerData> m_ptrCaptain;
    engine::Ref<MOXStaffData> m_ptrStaff;
    ScreenSeenCallback m_onScreenSeen;
};
