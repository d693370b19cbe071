#pragma once

#include "framework/screens/MOXBaseLayer.h"

/// One staff member's card on the staff menu.
class MOXStaffMenuCardLayer : public MOXBaseLayer {
public:
    static MOXStaffMenuCardLayer* create(bool a_bAssistant);
};
