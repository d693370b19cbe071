#pragma once

#include <string>

#include "engine/Engine.h"

/// Titles are 72, 56, 42, 36 and 30 points, and are created in capitals. Body sizes are 72, 56, 42 and 36 points.
enum class FontSize { Title1, Title2, Title3, Title4, Title5, Body1, Body2, Body3, Body4 };

enum class FontStyle { Plain, PlainShadow, Italic, ItalicShadow, Condensed, Display };

engine::Label* createLabel(const std::string& a_strText, FontSize a_eSize, FontStyle a_eStyle, engine::Color a_color);

/// Scales a label down to the width if it is wider, and otherwise leaves it.
void setLabelSizeToFitWidth(engine::Node* a_ptrLabel, float a_fWidth);
/// Shows a new text at full size, or as much smaller as the width needs.
void setLabelTextToFitWidth(engine::Label* a_ptrLabel, const std::string& a_strText, float a_fWidth);

/// Six hexadecimal digits, as in "1a2b3c".
engine::Color convertToColorFromHEX(const std::string& a_strHex);
