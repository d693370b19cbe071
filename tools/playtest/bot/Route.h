#pragma once

#include <string>
#include <vector>

#include "playtest/Driver.h"

/// The first button of that name that can be pressed, or null. A "*" at either end stands for any text.
const SeenNode* findButton(const std::string& pattern, const std::vector<SeenNode>& seen);

/// The button that takes a career onwards from `screen`, or closes a screen that is off the road. Null when none of
/// them can be pressed yet.
const SeenNode* wayOn(const std::string& screen, const std::vector<SeenNode>& seen);
