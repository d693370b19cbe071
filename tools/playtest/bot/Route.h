#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

/// The button that takes a career onwards from `screen`, or closes a screen that is off the road. Null when none of
/// them can be pressed yet.
const SeenNode* wayOn(const std::string& screen, const std::vector<SeenNode>& seen);
