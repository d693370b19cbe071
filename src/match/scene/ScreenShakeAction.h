#pragma once

#include "engine/Engine.h"

namespace ScreenShakeAction {

/// Jolts a node by up to `a_fStrength` points each way on both axes, and ends with it back where it was.
engine::Action actionWithDuration(float a_fDuration, float a_fStrength);
/// The same with a strength for each axis. Stopped early, it also puts the node back.
engine::Action actionWithDuration(float a_fDuration, float a_fStrengthX, float a_fStrengthY);

} // namespace ScreenShakeAction
