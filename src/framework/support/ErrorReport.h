#pragma once

#include <string>

/// Tells the makers of an error that the game has survived: an analytics event and a signed report to the web service.
void logCrashHandledEvent(const std::string& a_strLocation, const std::string& a_strCause,
                          const std::string& a_strExtra = " ");

/// The header line that proves to the web service that a request body comes from the game.
std::string getXSignatureString(const std::string& a_strKey, const std::string& a_strBody);
