#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// Reads one of the files that name the actors' slots. Empty, with a log line, when it is missing or damaged.
engine::Dictionary* readSlotTables(const std::string& a_strFileName);

/// The slot names listed under `a_strKey`; none when the table or the key is missing.
std::vector<std::string> slotsListed(const engine::Dictionary* a_ptrTable, const std::string& a_strKey);
