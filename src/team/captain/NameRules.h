#pragma once

#include <string>

/// A name is made of ASCII letters, hyphens and spaces, and is not empty.
bool isValidNameStr(const std::string& a_strName);
/// Leaves out every character that a name may not have.
std::string reformatNameToAcceptableState(std::string a_strName);
/// No spaces at either end, and one between words.
std::string getStrCopyWithExtraSpacesRemoved(const std::string& a_strText);
