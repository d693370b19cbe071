#pragma once

#include <string>

#include "engine/Engine.h"

class MOXDivisionData;

/// The pool fixtures of a new season. The user's team plays in the first.
engine::Array* getPoolMatchUpsList(const MOXDivisionData& a_division, const std::string& a_strUserTeamId);

/// The knock-outs of a new season by name, with their teams still open.
engine::Dictionary* getKOsMatchUpsDictionary(const MOXDivisionData& a_division);
