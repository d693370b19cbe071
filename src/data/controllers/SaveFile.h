#pragma once

#include <string>

#include "engine/Engine.h"

/// A dictionary or array of texts as indented JSON; empty for null.
std::string getStyledJsonStringForData(const engine::Object* a_ptrData);

/// Writes a dictionary or array to a save file. On failure the old file stays as it was.
bool saveAsJson(const engine::Object* a_ptrData, const std::string& a_strFileName);

/// Whether a save file exists, itself or as the copy that a cloud backup leaves.
bool saveFileExists(const std::string& a_strFileName);

/// Keeps a copy of a save that could not be read, under its name with ".damaged" appended. For those who carry on
/// without the file and so are going to write over it.
void keepDamagedSave(const std::string& a_strFileName);
