#pragma once

#include <json/json.h>

#include "engine/Engine.h"

/// The player's career in figures, for those who measure the game.
class Career {
public:
    Career();

    /// Season, division, money, staff, captain, eleven and goals as they stand, and the match whose summary is showing.
    Json::Value describe() const;

private:
    /// How often each of the bookmaker's goals has been met since the launch, whether or not it was the running one.
    Json::Value feats_{Json::objectValue};
    engine::Subscription featDone_;
};
