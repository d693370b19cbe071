#pragma once

#include "framework/screens/ScreenCallbacks.h"

class MOXBaseLayer;
class MOXUserData;

/// Creates the special-bat popup that the user record says is due, for the caller to show, and carries out what it
/// announces: the captain gets or loses his bat, and the record is saved. Null when none is due.
MOXBaseLayer* takeDueBatPopup(MOXUserData& a_user, const NavigationCallback& a_navigation, const HUDCallback& a_hud);
