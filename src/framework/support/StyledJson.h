#pragma once

#include <string>

#include "engine/Engine.h"

/// The indented text that JsonCpp's styled writer makes of `KZ::KZJson::SerializeEngineObject`'s value, byte for
/// byte, written straight from the containers: members in the order of their names, short arrays of texts on one line,
/// three spaces an indent. Saves are made of it, and a large one takes a small part of the time that building the
/// JSON value and writing that out would. Empty for anything but a dictionary, an array or a string.
std::string styledJsonOf(const engine::Object* a_ptrData);
