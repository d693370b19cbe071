#pragma once

#include "engine/Engine.h"

namespace ScreenShakeAction {

/// Jolts a node by up to `a_fStrength` points each way, and ends with it back where it was.
engine::Action actionWithDuration(float a_fDuration, float a_fStrength);

} // namespace ScreenShakeAction
