#pragma once

#include <climits>

namespace ZOrder {

// Within a screen
inline constexpr int kElement = 1;
inline constexpr int kHelp = INT_MAX - 2;
inline constexpr int kAboveSiblings = INT_MAX - 1;
inline constexpr int kTopmost = INT_MAX;

// On the overlay stack's layer, where ordinary screens count up from 0
inline constexpr int kBars = 50;
inline constexpr int kPopup = 100;

} // namespace ZOrder
