/*
 * Maps the ids of bowling styles to words for the screen by exact match, and builds picture file
 * names and number texts.
 */
#include "framework/widgets/PlayerTexts.h"

#include <string_view>
#include <utility>

std::string getBowlStyleString(const std::string& a_strStyleId) {
    static constexpr std::pair<std::string_view, const char*> kStyles[] = {
        {"Fast_T20", "FAST"}, {"FastSwing_T20", "FAST SWING"}, {"Medium_T20", "MEDIUM"},
        {"Slow_T20", "SLOW"}, {"WristSpin_T20", "WRIST SPIN"}, {"FingerSpin_T20", "FINGER SPIN"},
    };
    for (const auto& [id, words] : kStyles) {
        if (id == a_strStyleId) return words;
    }
    return "";
}

std::string getBowlStyleStringWithNewline(const std::string& a_strStyleId) {
    std::string words = getBowlStyleString(a_strStyleId);
    // The newline goes in after the blank, which stays: "FAST SWING" becomes "FAST ", newline,
    // "SWING". A text without a blank, the empty one included, comes back unchanged.
    if (const std::size_t blank = words.find(' '); blank != std::string::npos) words.insert(blank + 1, 1, '\n');
    return words;
}

std::string getSpecialBatFileNameForBatID(const std::string& a_strBatId, bool a_bDisplay) {
    return "ITEM_Block_Bat_" + a_strBatId + (a_bDisplay ? "_Display.png" : ".png");
}

std::string convertLongToStr(long a_lNumber) {
    return std::to_string(a_lNumber);
}
