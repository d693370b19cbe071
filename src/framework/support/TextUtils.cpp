/*
 * Free functions over text, numbers and the clock, with no state of their own. Those that edit
 * text work on a copy taken by value, so the caller's string stays as it was. Letter case covers
 * plain ASCII: bytes outside a-z and A-Z pass through unchanged.
 */
#include "framework/support/TextUtils.h"

#include <cmath>

#include "engine/Engine.h"

std::string touppercc(std::string a_strText) {
    for (char& letter : a_strText) {
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return a_strText;
}

std::string tolowercc(std::string a_strText) {
    for (char& letter : a_strText) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return a_strText;
}

std::string formatStringToCapitalFirstAlpha(std::string a_strText) {
    if (a_strText.empty()) return a_strText;
    return touppercc(a_strText.substr(0, 1)) + tolowercc(a_strText.substr(1));
}

std::string formatStringByAddingCommas(std::string a_strDigits) {
    constexpr int kGroup = 3;
    const int firstDigit = a_strDigits.starts_with('-') ? 1 : 0;
    // The index is signed because it can fall below zero: "12" starts at -1 and gets no comma.
    // "-1234567" takes commas at 5 and then 2, giving "-1,234,567", while "-123" starts at 1 and
    // gets none after its sign.
    for (int at = static_cast<int>(a_strDigits.size()) - kGroup; at > firstDigit; at -= kGroup)
        a_strDigits.insert(at, 1, ',');
    return a_strDigits;
}

std::string formatNumberByAddingCommas(long long a_iNumber) {
    return formatStringByAddingCommas(std::to_string(a_iNumber));
}

std::string fillPlaceholders(std::string a_strText, const std::vector<std::string>& a_values) {
    constexpr std::string_view kMark = "%s";
    std::size_t at = 0;
    for (const std::string& value : a_values) {
        at = a_strText.find(kMark, at);
        if (at == std::string::npos) break;
        a_strText.replace(at, kMark.size(), value);
        // Goes on behind the inserted value, so that a "%s" inside it is not filled by the next
        // one.
        at += value.size();
    }
    return a_strText;
}

std::vector<std::string> split(std::string_view a_strText, char a_cSeparator) {
    std::vector<std::string> pieces;
    // With no separator left, find gives npos and substr cuts the piece at the end of the text.
    // "a,,b" starts its pieces at 0, 2 and 3.
    for (std::size_t start = 0; start < a_strText.size(); start += pieces.back().size() + 1)
        pieces.emplace_back(a_strText.substr(start, a_strText.find(a_cSeparator, start) - start));
    return pieces;
}

double roundOf(double a_fValue, double a_fStep) {
    // A step of zero means no rounding, and would otherwise divide by zero.
    return a_fStep == 0 ? a_fValue : std::round(a_fValue / a_fStep) * a_fStep;
}

double currentTime() {
    return engine::clock().now();
}

std::string today_ymd() {
    const std::tm today = engine::Clock::localTime(engine::clock().seconds());
    return engine::format("%04d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
}
