/*
 * Creates labels from two tables indexed by the enum values, and fits them to a width by scaling
 * the node, not by changing the font size. The row order of each table must therefore match its
 * enum.
 */
#include "framework/support/Labels.h"

#include <array>
#include <cstdlib>

#include "framework/support/TextUtils.h"

using namespace engine;

namespace {

struct SizeRow {
    float points;
    bool capitals;
};
/// By `FontSize`.
constexpr std::array<SizeRow, 9> kSizes{
    {{72, true}, {56, true}, {42, true}, {36, true}, {30, true}, {72, false}, {56, false}, {42, false}, {36, false}}};
// Stands in for a size code beyond the table, with the same values as `Body3`.
constexpr SizeRow kOtherSize{42, false};

struct StyleRow {
    const char* fontFile;
    bool shadow;
};
/// By `FontStyle`.
constexpr std::array<StyleRow, 6> kStyles{{
    {"Helvetica-Bold.otf", false},
    {"Helvetica-Bold.otf", true},
    {"Helvetica-BoldOblique.otf", false},
    {"Helvetica-BoldOblique.otf", true},
    {"stadium.ttf", false},
    {"DAGGERSQUARE.otf", false},
}};

constexpr Vec2 kShadowOffset{4, -4};
constexpr float kShadowBlur = 4;

} // namespace

Label* createLabel(const std::string& a_strText, FontSize a_eSize, FontStyle a_eStyle, Color a_color) {
    const auto sizeCode = static_cast<std::size_t>(a_eSize);
    const SizeRow size = sizeCode < kSizes.size() ? kSizes[sizeCode] : kOtherSize;
    // Unlike the size, a style code outside the table has no fallback: `at` throws.
    const StyleRow style = kStyles.at(static_cast<std::size_t>(a_eStyle));

    // Capitals are applied to this first text only; a text set later is shown as given.
    Label* label = Label::create(size.capitals ? touppercc(a_strText) : a_strText, style.fontFile, size.points);
    label->setColor(a_color);
    if (style.shadow) label->setShadow(kBlack, kShadowOffset, kShadowBlur);
    return label;
}

void setLabelSizeToFitWidth(Node* a_ptrLabel, float a_fWidth) {
    // A label 300 wide with a limit of 200 gets scale 2/3, replacing its former scale.
    if (a_ptrLabel->width() > a_fWidth) a_ptrLabel->setScale(a_fWidth / a_ptrLabel->width());
}

void setLabelTextToFitWidth(Label* a_ptrLabel, const std::string& a_strText, float a_fWidth) {
    a_ptrLabel->setText(a_strText);
    // Undoes an earlier shrink, since the fitting step leaves the scale alone when the text is
    // narrow enough.
    a_ptrLabel->setScale(1);
    setLabelSizeToFitWidth(a_ptrLabel, a_fWidth);
}

Color convertToColorFromHEX(const std::string& a_strHex) {
    return Color::fromRgb(static_cast<std::uint32_t>(std::strtoul(a_strHex.c_str(), nullptr, 16)));
}
