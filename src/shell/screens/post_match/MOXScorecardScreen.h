#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXScorecardPresentationModel;

/// The full scorecard of the match just played.
class MOXScorecardScreen : public MOXBaseLayer {
public:
    static MOXScorecardScreen* create(NavigationCallback a_navigation, MOXScorecardPresentationModel* a_ptrModel);
};
