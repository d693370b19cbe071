#pragma once

#include "data/staff/MOXStaffData.h"

/// Loads the staff catalogue and keeps it in step with the player's upgrades.
class MOXStaffDataController {
public:
    /// Counts the star players that an agent of a level can deal with.
    using PlayersDelegate = std::function<int(int agentLevel)>;

    explicit MOXStaffDataController(MOXUserStaffData* a_ptrUserStaff);

    /// Null when the catalogue could not be read.
    MOXStaffData* getStaffDataModel() const { return m_ptrStaffData.get(); }
    void setAllStarDataControllerGetPlayersDelegate(PlayersDelegate a_fnCountPlayers);

private:
    bool initializeStaffData(const engine::Dictionary* a_ptrCatalogue, MOXUserStaffData* a_ptrUserStaff);
    void staffMemberUpdatedEvent();
    void updateAvailableAllStars();

    engine::Ref<MOXStaffData> m_ptrStaffData;
    PlayersDelegate m_fnCountPlayers;
    engine::Subscription m_memberUpgraded;
};
