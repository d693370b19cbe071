#pragma once

#include <cstdint>

#include "engine/Engine.h"

enum class game_data;

/// When each remote game-data file was last fetched, in seconds since the epoch; 0 for never.
class MOXTimeStampsData {
public:
    /// Reads `FileName::kTimeStamps`. Only the stamps that the file already holds can be set.
    MOXTimeStampsData();

    std::int64_t getDownloadTimeStamp(game_data a_eFile) const;
    void setDownloadTimeStamp(game_data a_eFile, std::int64_t a_iSeconds);
    bool updateTimeStampsJSON() const;

private:
    engine::Dictionary* entryOf(game_data a_eFile) const;

    engine::Ref<engine::Dictionary> m_ptrStamps;
};
