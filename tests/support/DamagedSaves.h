#pragma once

#include <functional>
#include <string>

/// Calls `read` with one damaged form of a sound JSON file after another: emptied, cut short, replaced by other things,
/// and with each member in turn (of an array, the first element) removed, of the wrong kind or absurd. A failed
/// expectation names the damage, and the release pool is drained between the calls.
void forEachDamagedForm(const std::string& soundText, const std::function<void(const std::string& damagedText)>& read);
