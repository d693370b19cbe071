#pragma once

#include <json/json.h>

#include <cmath>
#include <string>

#include "engine/base/Json.h"
#include "support/EngineTest.h"
#include "support/Process.h"

/// A data table as the game ships it, for tests that must outlast the tuning of prices and rewards.
inline Json::Value table(const std::string& file) {
    return engine::parseJson(engine::files().read(buildFolder() / "resources/json" / file).value()).value();
}

/// `role` is "batting", "bowling", "fielding", "agent" or "assistant".
inline int staffPrice(const char* role, int level) {
    const Json::Value staff = table("staffData.json");
    for (const Json::Value& member : staff[role])
        if (member["level"] == level) return member["price"].asInt();
    throw std::out_of_range(role);
}

/// What a shortfall of that many dollars costs.
inline int tokensFor(int dollars) {
    const double rate = table("currencyData.json")["zelto_dollars"]["currency_exchange_rate"].asDouble();
    return static_cast<int>(std::ceil(dollars / rate));
}

/// An energy rule of the second division, where careers in tests start.
inline int energyRule(const std::string& rule) {
    return std::stoi(
        table("divisionEnergySystemData.json")["division_energy_data"]["energy_division_02_" + rule].asString());
}
