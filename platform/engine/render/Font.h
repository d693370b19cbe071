#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// How much of each pixel a line of text covers, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// From the top to the baseline.
    int ascent = 0;
    std::vector<std::uint8_t> alpha;
};

/// A typeface. Its measures are for a size of 1, and the same on every display.
class Font {
public:
    /// By resource name. Null for one that is missing or damaged, which counts as a problem.
    static Font* named(const std::string& file);
    virtual ~Font() = default;

    virtual float widthOf(const std::string& line) = 0;
    virtual float lineHeight() const = 0;
    virtual float ascent() const = 0;
    virtual Coverage rasterise(const std::string& line, float pixelSize) = 0;
};

} // namespace engine
