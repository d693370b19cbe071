#pragma once

#include <set>
#include <string>

/// Makes the downloads of the named files the player's saves, and deletes the saves that the backup lacks: all of it
/// or, when a download is damaged or the disk fails, none of it.
bool swapInDownloads(const std::set<std::string>& a_names);

void discardDownloads();
