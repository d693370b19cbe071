#pragma once

#include <string>

#include "engine/Engine.h"

/// A promotion as a button that opens its link, in a menu of its own. The picture comes from outside, so one that is
/// larger than `a_room` shrinks to fit rather than cover the screen. Null when the picture cannot be read.
engine::Menu* createPromoTile(const std::string& a_strImageFile, const std::string& a_strLink, engine::Vec2 a_anchor,
                              engine::Size a_room);
