#pragma once

#include <map>

#include "data/records/AllStarPlayerData.h"

using StarList = std::vector<engine::Ref<AllStarPlayerData>>;
/// Star players by their id.
using StarDictionary = std::map<std::string, engine::Ref<AllStarPlayerData>>;
