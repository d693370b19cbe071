#pragma once

#include "framework/screens/MOXBaseLayer.h"

class MOXScorecardPresentationModel;

/// The batting and bowling scorecards of the match just played, on two pages. It leaves the bars as they are.
class MOXScorecardScreen : public MOXBaseLayer {
public:
    static MOXScorecardScreen* create(NavigationCallback a_navigation, const MOXScorecardPresentationModel* a_ptrModel);
    bool init(NavigationCallback a_navigation, const MOXScorecardPresentationModel* a_ptrModel);
};
