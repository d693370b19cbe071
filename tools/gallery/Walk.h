#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "gallery/Tour.h"

class Sitting;

/// What one walk of a leg found.
struct Walk {
    /// Each as "leg/stop at 540x960: what went wrong".
    std::vector<std::string> faults;
    /// What each screen loaded and which screens opened from it.
    std::map<std::string, engine::Manifest> recorded;
};

/// Goes along `leg` as far as the last stop that `wanted` picks, and takes a picture of each of those into `out`,
/// unless that is empty. A stop that cannot be reached is a fault, and so is every problem that the game reports on
/// the way. With `kept`, so is a picture or file decoded on the main thread after the first screen is up, what a
/// screen loads that its manifest in `kept` lacks, and a screen that opens from another whose manifest does not name
/// it.
Walk walk(Sitting& sitting, const Leg& leg, const std::function<bool(const Stop&)>& wanted,
          const std::filesystem::path& out, const std::map<std::string, engine::Manifest>* kept);
