#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the database holds for a gift code. Members that are missing or of the wrong kind are absent.
struct PromoCodeData {
    std::string code;
    std::optional<bool> active;
    std::optional<std::string> currency;
    std::optional<int> amount;
};

/// The special bat that an account owns.
struct SpecialBatData {
    int batId = 0;
    int batSkill = 0;
    std::string itemName;
    std::string itemId;
    std::string typeId;
    std::string address;

    bool operator==(const SpecialBatData&) const = default;
};

/// Everything that has been done with a special bat by one owner.
struct SpecialBatStats {
    std::int64_t runsHit = 0;
    std::int64_t ballsFaced = 0;
    std::int64_t sixesHit = 0;
    std::int64_t foursHit = 0;
    std::string captainName;
    std::int64_t lastUsed = 0;
};
