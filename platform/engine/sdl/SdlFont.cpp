/*
 * Measures and rasterises lines of text with SDL_ttf, from font files held in memory. Measurements
 * come from one large face and are given per pixel of text size, so a caller multiplies them by
 * the size it wants. Pictures of text come from faces opened for the size asked for, of which the
 * latest used stay open. Font::named is the way in, and hands out only fonts whose measuring face
 * has opened.
 */
#include <SDL_ttf.h>

#include <cmath>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/device/Files.h"
#include "engine/render/Font.h"
#include "engine/sdl/SdlHandle.h"

namespace engine {
namespace {

/// Text is measured at this size, large enough for whole pixels not to matter.
constexpr float kMeasuringSize = 200;
/// Sizes come in steps of this fraction of a pixel.
constexpr int kSizeSteps = 8;
constexpr std::size_t kMostOpenSizes = 24;
constexpr std::size_t kMostRememberedWidths = 4000;

using Face = SdlHandle<TTF_Font, TTF_CloseFont>;

class SdlFont : public Font {
public:
    explicit SdlFont(std::string bytes) : bytes_(std::move(bytes)), measuring_(open(stepsFor(kMeasuringSize))) {}

    bool isUsable() const { return measuring_ != nullptr; }
    float lineHeight() const override { return static_cast<float>(TTF_FontHeight(measuring_.get())) / kMeasuringSize; }
    float ascent() const override { return static_cast<float>(TTF_FontAscent(measuring_.get())) / kMeasuringSize; }

    float widthOf(const std::string& line) override {
        if (widths_.size() > kMostRememberedWidths) widths_.clear();
        const auto [known, isNew] = widths_.try_emplace(line);
        // A line that cannot be measured is remembered too, with a width of 0.
        if (int width = 0; isNew && TTF_SizeUTF8(measuring_.get(), line.c_str(), &width, nullptr) == 0)
            known->second = static_cast<float>(width) / kMeasuringSize;
        return known->second;
    }

    Coverage rasterise(const std::string& line, float pixelSize) override {
        TTF_Font* face = line.empty() ? nullptr : faceOfSize(stepsFor(pixelSize));
        // With white on black, each pixel's palette index is its coverage.
        const SdlSurface surface(face ? TTF_RenderUTF8_Shaded(face, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255})
                                      : nullptr);
        if (!surface) return {};
        Coverage coverage{surface->w, surface->h, TTF_FontAscent(face), {}};
        for (int y = 0; y < surface->h; ++y) {
            // Copied row by row, since the surface's pitch may be larger than its width.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
            coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
        }
        return coverage;
    }

private:
    static int stepsFor(float pixelSize) { return std::max(1, static_cast<int>(std::lround(pixelSize * kSizeSteps))); }

    /// The library takes whole points only, so the fraction goes into the dots per inch.
    Face open(int steps) const {
        // Pixels are points times dots per inch over 72, so 9 points at `steps` dots per inch give
        // steps / 8 pixels. A size of 12.3 becomes 98 steps, which is 12.25 pixels.
        constexpr int kPointsPerInch = 72;
        SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        Face face(source ? TTF_OpenFontDPIRW(source, 1, kPointsPerInch / kSizeSteps, steps, steps) : nullptr);
        // Hinting would bend glyphs differently at each size, and widths measured at the large
        // size would fit the small ones less well.
        if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    TTF_Font* faceOfSize(int steps) {
        const auto found = std::ranges::find(sizes_, steps, &std::pair<int, Face>::first);
        if (found == sizes_.end())
            sizes_.emplace_front(steps, open(steps));
        else
            sizes_.splice(sizes_.begin(), sizes_, found);
        // The face wanted is at the front by now, so the one dropped from the back is another.
        if (sizes_.size() > kMostOpenSizes) sizes_.pop_back();
        return sizes_.front().second.get();
    }

    // Every open face goes on reading from these bytes, which are not copied. They are declared
    // first so that they exist before `measuring_` opens and outlive all the faces.
    std::string bytes_;
    Face measuring_;
    /// Most recently used first.
    std::list<std::pair<int, Face>> sizes_;
    std::unordered_map<std::string, float> widths_;
};

} // namespace

Font* Font::named(const std::string& file) {
    // Never destroyed, so the pointers given out stay valid until the program ends.
    static auto* fonts = new std::map<std::string, std::unique_ptr<SdlFont>>;
    auto& font = (*fonts)[file];
    // A file that could not be read leaves a null entry, and the next call for it tries again.
    if (!font && (TTF_WasInit() || TTF_Init() == 0))
        if (auto bytes = files().readResource(file)) font = std::make_unique<SdlFont>(std::move(*bytes));
    if (font && font->isUsable()) return font.get();
    reportProblem("font", file);
    return nullptr;
}

} // namespace engine
