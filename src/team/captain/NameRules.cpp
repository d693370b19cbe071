/*
 * Checks and tidies the names that are typed for a captain. The functions are independent:
 * stripping or trimming can leave an empty string, which isValidNameStr still refuses.
 */
#include "team/captain/NameRules.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

// Compares single bytes, so an accented letter in UTF-8 fails on each of its bytes.
bool isNameCharacter(char a_cCharacter) {
    return (a_cCharacter >= 'A' && a_cCharacter <= 'Z') || (a_cCharacter >= 'a' && a_cCharacter <= 'z') ||
           a_cCharacter == '-' || a_cCharacter == ' ';
}

} // namespace

bool isValidNameStr(const std::string& a_strName) {
    if (!a_strName.empty() && std::ranges::all_of(a_strName, isNameCharacter)) return true;
    engine::log("Invalid name entered in MOXCaptainNameLayer::isValidNameStr, %s",
                a_strName.empty() ? "name is empty string." : "name has invalid characters.");
    return false;
}

std::string reformatNameToAcceptableState(std::string a_strName) {
    std::erase_if(a_strName, std::not_fn(isNameCharacter));
    return a_strName;
}

// Keeps a space only after a non-space, so at most one is left to drop at the end: "  Ann   Lee "
// becomes "Ann Lee".
std::string getStrCopyWithExtraSpacesRemoved(const std::string& a_strText) {
    std::string tidy;
    for (char character : a_strText) {
        if (character != ' ' || (!tidy.empty() && tidy.back() != ' ')) tidy += character;
    }
    if (tidy.ends_with(' ')) tidy.pop_back();
    return tidy;
}
