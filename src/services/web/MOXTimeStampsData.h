#pragma once

#include <json/value.h>

#include <cstdint>

/// When each remote game-data file was last fetched, in seconds since the epoch; 0 for never.
class MOXTimeStampsData {
public:
    /// Reads `FileName::kTimeStamps`. Only the stamps that the file already holds can be set.
    MOXTimeStampsData();

    std::int64_t getDownloadTimeStampForRatingsJSON() const;
    void setDownloadTimeStampForRatingsJSON(std::int64_t a_iSeconds);
    std::int64_t getDownloadTimeStampForCrossPromoJSON() const;
    void setDownloadTimeStampForCrossPromoJSON(std::int64_t a_iSeconds);

    bool updateTimeStampsJSON() const;

private:
    Json::Value m_stamps;
};
