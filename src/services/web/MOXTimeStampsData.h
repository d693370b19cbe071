#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "services/web/HttpManagerWrapper.h"

/// When each remote game-data file was last fetched, in seconds since the epoch; 0 for never.
class MOXTimeStampsData {
public:
    /// Reads `FileName::kTimeStamps`. Only the stamps that the file already holds can be set.
    MOXTimeStampsData();

    std::int64_t getDownloadTimeStampForRatingsJSON() const { return stampOf(game_data::RatingPrompt); }
    std::int64_t getDownloadTimeStampForCrossPromoJSON() const { return stampOf(game_data::CrossPromo); }
    void setDownloadTimeStampForRatingsJSON(std::int64_t a_iSeconds) { stamp(game_data::RatingPrompt, a_iSeconds); }
    void setDownloadTimeStampForCrossPromoJSON(std::int64_t a_iSeconds) { stamp(game_data::CrossPromo, a_iSeconds); }
    bool updateTimeStampsJSON() const;

private:
    std::int64_t stampOf(game_data a_eFile) const;
    void stamp(game_data a_eFile, std::int64_t a_iSeconds);
    engine::Dictionary* entryOf(game_data a_eFile) const;

    engine::Ref<engine::Dictionary> m_ptrStamps;
};
