#pragma once

#include "services/analytics/AnalyticsTypes.h"

class MOXUserDataController;

/// The player's club as it stands now.
ClubSnapshot takeClubSnapshot(const MOXUserDataController& a_user);
