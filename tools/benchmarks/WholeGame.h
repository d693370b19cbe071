#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// Measurements of the whole game, at 540 x 960 unless told otherwise, with the real renderer, a silent sound card and
/// synced saves. Each prints its figures beside their limits, and is false when the game could not be played. They
/// launch the game in copies of this process, so they must come before anything else that uses the engine.
namespace whole_game {

struct Options {
    /// Counts processor time, with the renderer on one core: slower figures, but steady ones on a busy machine.
    bool oneCore = false;
    /// The only leg of the tour to time; empty for all.
    std::string leg;
    /// The window's size in pixels.
    engine::Size window{540, 960};
};

bool measureStart(const Options& options);
bool measureScreens(const Options& options);
bool measureMemory(const Options& options);

} // namespace whole_game
