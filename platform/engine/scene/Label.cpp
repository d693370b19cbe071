#include "engine/scene/Label.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestFit = 0.4F;
/// Lines may stand this much of a line taller than their box: ascenders and descenders leave that much air.
constexpr float kLineSlack = 0.25F;
constexpr float kLargestTextureSide = 4096;
/// Balancing narrows the wrapping width by halves, to within this share of the font size.
constexpr int kBalanceSteps = 12;
constexpr float kBalanceTolerance = 0.05F;

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

/// `width` is for a font size of 1; 0 never wraps.
std::vector<std::string> wrap(const std::string& text, Font& font, float width) {
    if (width <= 0) return splitAt(text, '\n');
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitAt(text, '\n')) {
        std::string line;
        for (const std::string& word : splitAt(paragraph, ' ')) {
            std::string longer = line.empty() ? word : line + ' ' + word;
            if (!line.empty() && font.widthOf(longer) > width)
                lines.push_back(std::exchange(line, word));
            else
                line = std::move(longer);
        }
        lines.push_back(line);
    }
    return lines;
}

/// The same number of lines as `lines`, as even in length as the longest word allows.
std::vector<std::string> balance(std::vector<std::string> lines, const std::string& text, Font& font, float width) {
    if (lines.size() < 2 || width <= 0) return lines;
    float narrowest = 0;
    for (const std::string& paragraph : splitAt(text, '\n'))
        for (const std::string& word : splitAt(paragraph, ' ')) narrowest = std::max(narrowest, font.widthOf(word));
    float fits = width;
    for (int step = 0; step < kBalanceSteps && fits - narrowest > kBalanceTolerance; ++step) {
        const float middle = (narrowest + fits) / 2;
        std::vector<std::string> tried = wrap(text, font, middle);
        if (tried.size() == lines.size()) {
            fits = middle;
            lines = std::move(tried);
        } else {
            narrowest = middle;
        }
    }
    return lines;
}

/// The share of the spare room that comes before the text.
float leadingShare(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

constexpr int kBoxPasses = 3;
/// The fixed point of a blur's sums between its rows and its columns.
constexpr std::uint32_t kFixedOne = 256;
/// So that a blur's sums fit in 32 bits: a box this wide spreads a shadow some forty pixels each way.
constexpr int kWidestBox = 25;

/// The odd widths of the box passes whose sum spreads about as a Gaussian of this deviation, in pixels: the two widths
/// either side of the ideal, in the mix whose variance comes closest, narrowest first.
std::array<int, kBoxPasses> boxWidthsFor(float deviation) {
    const float variance = 12 * deviation * deviation;
    int narrow = static_cast<int>(std::floor(std::sqrt(variance / kBoxPasses + 1)));
    if (narrow % 2 == 0) --narrow;
    const float narrowPasses =
        (variance - static_cast<float>(kBoxPasses * narrow * narrow + 4 * kBoxPasses * narrow + 3 * kBoxPasses)) /
        static_cast<float>(-4 * narrow - 4);
    std::array<int, kBoxPasses> widths{};
    for (int pass = 0; pass < kBoxPasses; ++pass)
        widths[pass] = std::min(pass < std::lround(narrowPasses) ? narrow : narrow + 2, kWidestBox);
    return widths;
}

/// In blocks of a fixed length, which the compiler does with vector instructions, and then what is left.
constexpr int kBlock = 16;

void addRow(std::vector<std::uint32_t>& sums, const std::uint32_t* row, int length) {
    int at = 0;
    for (; at + kBlock <= length; at += kBlock)
        for (int step = 0; step < kBlock; ++step) sums[at + step] += row[at + step];
    for (; at < length; ++at) sums[at] += row[at];
}

void subtractRow(std::vector<std::uint32_t>& sums, const std::uint32_t* row, int length) {
    int at = 0;
    for (; at + kBlock <= length; at += kBlock)
        for (int step = 0; step < kBlock; ++step) sums[at + step] -= row[at + step];
    for (; at < length; ++at) sums[at] -= row[at];
}

/// Where a label's ink falls, before it has a colour.
struct Mask {
    Mask(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h) {}

    void stamp(const std::vector<std::uint8_t>& source, int sourceWidth, int left, int top, float strength = 1) {
        const int rows = sourceWidth > 0 ? static_cast<int>(source.size()) / sourceWidth : 0;
        const int scale = static_cast<int>(strength * 256);
        for (int y = std::max(0, -top); y < std::min(rows, height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(sourceWidth, width - left); ++x) {
                std::uint8_t& pixel = alpha[(top + y) * width + left + x];
                pixel = std::max(pixel, static_cast<std::uint8_t>(source[y * sourceWidth + x] * scale >> 8));
            }
        }
    }

    Mask thickened(float radius) const {
        Mask thick(width, height);
        const int reach = static_cast<int>(std::ceil(radius));
        for (int y = -reach; y <= reach; ++y)
            for (int x = -reach; x <= reach; ++x)
                if (const float strength = radius + 1 - Vec2{x, y}.length(); strength > 0)
                    thick.stamp(alpha, width, x, y, std::min(strength, 1.0F));
        return thick;
    }

    /// Spread by about a Gaussian that reaches `radius` pixels, twice its deviation, each way: three running-sum box
    /// passes along the rows and three down the columns, whose cost does not grow with the radius.
    Mask blurred(float radius) const {
        const std::array<int, kBoxPasses> boxes = boxWidthsFor(radius / 2);
        if (boxes.back() <= 1) return *this;
        std::uint32_t rowScale = 1;
        for (const int box : boxes) rowScale *= box;
        const auto pixels = static_cast<std::size_t>(width) * height;
        std::vector<std::uint32_t> sums(pixels), spread(pixels);
        // Multiplied rather than divided, which costs a blur half its time.
        const float toFixed = static_cast<float>(kFixedOne) / static_cast<float>(rowScale);
        const float toAlpha = 1 / (static_cast<float>(kFixedOne) * static_cast<float>(rowScale));

        // Along each row that has ink, a pixel beyond the mask being empty. The sums stay whole, and the rows' total is
        // kept in fixed point, so that only the last step rounds.
        std::vector<std::uint32_t> line(static_cast<std::size_t>(width)), out(line.size());
        int firstInked = width, lastInked = -1;
        for (int row = 0; row < height; ++row) {
            const std::uint8_t* source = &alpha[static_cast<std::size_t>(row) * width];
            if (std::all_of(source, source + width, [](std::uint8_t value) { return value == 0; })) continue;
            std::copy(source, source + width, line.begin());
            for (const int box : boxes) {
                const int half = box / 2;
                std::uint32_t sum = 0;
                for (int at = 0; at < std::min(half, width); ++at) sum += line[at];
                for (int at = 0; at < width; ++at) {
                    if (at + half < width) sum += line[at + half];
                    out[at] = sum;
                    if (at >= half) sum -= line[at - half];
                }
                std::swap(line, out);
            }
            std::uint32_t* target = &sums[static_cast<std::size_t>(row) * width];
            for (int at = 0; at < width; ++at) {
                target[at] = static_cast<std::uint32_t>(static_cast<float>(line[at]) * toFixed + 0.5F);
                if (target[at] == 0) continue;
                firstInked = std::min(firstInked, at);
                lastInked = std::max(lastInked, at);
            }
        }
        if (lastInked < 0) return Mask(width, height);

        // Down the columns that have ink, a whole row at a time.
        const int span = lastInked + 1 - firstInked;
        std::vector<std::uint32_t> column(static_cast<std::size_t>(span));
        const auto rowOf = [&](std::vector<std::uint32_t>& values, int row) {
            return values.data() + static_cast<std::ptrdiff_t>(row) * width + firstInked;
        };
        for (const int box : boxes) {
            const int half = box / 2;
            std::ranges::fill(column, 0);
            for (int row = 0; row <= std::min(half, height - 1); ++row) addRow(column, rowOf(sums, row), span);
            for (int row = 0; row < height; ++row) {
                // The column's sum reaches from `half` rows above to `half` below; it moves down a row.
                const std::uint32_t* enters = row + half + 1 < height ? rowOf(sums, row + half + 1) : nullptr;
                const std::uint32_t* leaves = row >= half ? rowOf(sums, row - half) : nullptr;
                std::ranges::copy(column, rowOf(spread, row));
                if (enters) addRow(column, enters, span);
                if (leaves) subtractRow(column, leaves, span);
            }
            std::swap(sums, spread);
        }

        Mask soft(width, height);
        for (int row = 0; row < height; ++row)
            for (int at = 0; at < span; ++at)
                soft.alpha[static_cast<std::size_t>(row) * width + firstInked + at] = static_cast<std::uint8_t>(
                    std::min(static_cast<float>(rowOf(sums, row)[at]) * toAlpha + 0.5F, 255.0F));
        return soft;
    }

    void paintOver(Image& image, Color color) const {
        for (std::size_t index = 0; index < alpha.size(); ++index) {
            const int cover = alpha[index] * color.a / 255;
            if (cover == 0) continue;
            Color& pixel = image.pixels[index];
            const auto over = [cover](int top, int below) { return (top * cover + below * (255 - cover)) / 255; };
            pixel = {over(color.r, pixel.r), over(color.g, pixel.g), over(color.b, pixel.b), over(255, pixel.a)};
        }
    }

    int width;
    int height;
    std::vector<std::uint8_t> alpha;
};

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// The space between two lines, in line heights.
constexpr float kLeading = 0.16F;

float heightOfLines(float lineHeight, std::size_t lines) {
    return lineHeight * (static_cast<float>(lines) * (1 + kLeading) - kLeading);
}

} // namespace

Label::Label(std::string text, std::string fontFile, float fontSize)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize) {
    setAnchor(anchor::kCentre);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setDimensions(Size box) {
    box_ = box;
    layOut();
}

void Label::setBalanced(bool balanced) {
    balanced_ = balanced;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    texture_ = nullptr;
}

void Label::setShadow(Color color, Vec2 offset, float blur) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = offset != Vec2{} ? std::max(blur, 0.0F) : 0;
    texture_ = nullptr;
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    texture_ = nullptr;
}

void Label::layOut() {
    texture_ = nullptr;
    lines_.clear();
    Size extent;
    Font* font = text_.empty() || fontSize_ <= 0 ? nullptr : Font::named(fontFile_);
    for (fittedFontSize_ = fontSize_; font; fittedFontSize_ *= kShrinkStep) {
        lines_ = wrap(text_, *font, box_.width / fittedFontSize_);
        if (balanced_) lines_ = balance(std::move(lines_), text_, *font, box_.width / fittedFontSize_);
        const float lineHeight = font->lineHeight() * fittedFontSize_;
        extent = {0, heightOfLines(lineHeight, lines_.size())};
        for (const std::string& line : lines_)
            extent.width = std::max(extent.width, font->widthOf(line) * fittedFontSize_);
        const bool tooWide = box_.width > 0 && extent.width > box_.width + 1;
        const bool tooTall = box_.height > 0 && extent.height > box_.height + lineHeight * kLineSlack;
        if (!(tooWide || tooTall) || fittedFontSize_ < fontSize_ * kSmallestFit) break;
    }
    Node::setSize({box_.width > 0 ? box_.width : extent.width, box_.height > 0 ? box_.height : extent.height});
}

void Label::rasterise(float pixelsPerPoint, Color ink) {
    Font& font = *Font::named(fontFile_);
    const float pixelSize = fittedFontSize_ * pixelsPerPoint;
    const float lineHeight = font.lineHeight() * pixelSize;
    const int margin = rounded((outlineWidth_ + shadowOffset_.length() + shadowBlur_) * pixelsPerPoint) + 2;

    std::vector<Coverage> rows;
    int widest = 0;
    for (const std::string& line : lines_)
        widest = std::max(widest, rows.emplace_back(font.rasterise(line, pixelSize)).width);
    const float textHeight = heightOfLines(lineHeight, rows.size());
    Mask mask(widest + 2 * margin, rounded(textHeight) + 2 * margin);
    float baseline = font.ascent() * pixelSize;
    for (const Coverage& row : rows) {
        const int left = rounded(static_cast<float>(widest - row.width) * leadingShare(horizontal_));
        mask.stamp(row.alpha, row.width, margin + left, margin + rounded(baseline) - row.ascent);
        baseline += lineHeight * (1 + kLeading);
    }

    Image image(mask.width, mask.height);
    const Mask outer = outlineWidth_ > 0 ? mask.thickened(outlineWidth_ * pixelsPerPoint) : mask;
    if (shadowOffset_ != Vec2{}) {
        Mask shadow(mask.width, mask.height);
        const Vec2 shift = shadowOffset_ * pixelsPerPoint;
        shadow.stamp(outer.alpha, outer.width, rounded(shift.x), -rounded(shift.y));
        shadow.blurred(shadowBlur_ * pixelsPerPoint).paintOver(image, shadowColor_);
    }
    if (outlineWidth_ > 0) outer.paintOver(image, outlineColor_);
    mask.paintOver(image, ink);

    texture_ = Texture::fromImage(std::move(image), pixelsPerPoint);
    textureInk_ = ink;
    const float marginPoints = static_cast<float>(margin) / pixelsPerPoint;
    const float left = (width() - static_cast<float>(widest) / pixelsPerPoint) * leadingShare(horizontal_);
    const float top = height() - (height() - textHeight / pixelsPerPoint) * leadingShare(vertical_);
    textureArea_ = {{left - marginPoints, top + marginPoints - texture_->size().height}, texture_->size()};
}

void Label::draw(Renderer& renderer, const Transform& transform) {
    const Color color = displayedColor();
    if (lines_.empty() || color.a == 0 || !renderer.canShow({{}, size()}, transform)) return;

    // Text is set again for a new scale once that holds still, or when it has grown or shrunk by far.
    const float magnification =
        std::min(transform.magnification(), kLargestTextureSide / std::max({width(), height(), 1.0F}));
    if (magnification * fittedFontSize_ < 2) return;
    const bool steady = std::exchange(lastMagnification_, magnification) == magnification;
    const float stretch = texture_ ? magnification / texture_->pixelsPerPoint() : 0;
    const bool exact = std::abs(stretch - 1) < 0.01F;
    // A shadow or outline has a colour of its own, so the text's cannot be a tint.
    const Color ink = hasEffects() ? color.withAlpha(255) : kWhite;
    if ((steady && !exact) || stretch < 0.6F || stretch > 1.4F || ink != textureInk_) rasterise(magnification, ink);

    Quad corners = cornersOf(textureArea_, transform);
    if (transform.b == 0 && transform.c == 0) {
        const Vec2 toWholePixel = Vec2{std::round(corners[3].x), std::round(corners[3].y)} - corners[3];
        for (Vec2& corner : corners) corner += toWholePixel;
    }
    renderer.drawQuad(texture_.get(), corners, hasEffects() ? kWhite.withAlpha(color.a) : color);
}

} // namespace engine
