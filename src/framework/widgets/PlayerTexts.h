#pragma once

#include <string>

/// "FastSwing_T20" gives "FAST SWING"; empty for an unknown style.
std::string getBowlStyleString(const std::string& a_strStyleId);
/// The same, with a second word on a line of its own.
std::string getBowlStyleStringWithNewline(const std::string& a_strStyleId);

/// The picture of a special bat: the large one for display, or its icon.
std::string getSpecialBatFileNameForBatID(const std::string& a_strBatId, bool a_bDisplay);

std::string convertLongToStr(long a_lNumber);
