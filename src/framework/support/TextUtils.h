#pragma once

#include <string>
#include <string_view>
#include <vector>

std::string touppercc(std::string a_strText);
std::string tolowercc(std::string a_strText);
/// "mcDONALD" gives "Mcdonald".
std::string formatStringToCapitalFirstAlpha(std::string a_strText);

/// "1234567" gives "1,234,567".
std::string formatStringByAddingCommas(std::string a_strDigits);
std::string formatNumberByAddingCommas(long long a_iNumber);

/// Puts the values in place of the first "%s" marks, literally: neither the text nor a value is a printf format.
std::string fillPlaceholders(std::string a_strText, const std::vector<std::string>& a_values);

/// An empty piece between two separators counts; a separator at the end adds none.
std::vector<std::string> split(std::string_view a_strText, char a_cSeparator);

/// The nearest multiple of the step, halves away from zero.
double roundOf(double a_fValue, double a_fStep);

/// Seconds since the epoch.
double currentTime();
/// Today's local date, as in "2026-06-15".
std::string today_ymd();
