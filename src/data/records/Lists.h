#pragma once

#include <cstddef>
#include <vector>

#include "engine/Engine.h"

class CPlayerData;
class CTeamData;
class SeasonStatsModel;

using PlayerList = std::vector<engine::Ref<CPlayerData>>;
using TeamList = std::vector<engine::Ref<CTeamData>>;
using SeasonList = std::vector<engine::Ref<SeasonStatsModel>>;

/// The first this many players of a squad take the field; the rest are the bench.
inline constexpr std::size_t kPlayingEleven = 11;
