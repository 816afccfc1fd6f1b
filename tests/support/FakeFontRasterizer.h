#pragma once

#include "engine/ports/IFontRasterizer.h"

#include <map>
#include <set>
#include <tuple>

namespace quill::testkit {

/// A font of boxes whose every measure is exact. At pixel size p each character is an opaque box p/2
/// wide and 3p/4 tall standing on the baseline, advancing p/2; a space draws nothing and advances p/4.
/// The ascent is 3p/4, the descent -p/4 and the line height 5p/4. An outline of o pixels grows the box
/// by o on every side. Characters in `missing` have no glyph at all.
class FakeFontRasterizer : public IFontRasterizer {
public:
    FontMetrics Metrics(int pixelSize) override {
        const float p = static_cast<float>(pixelSize);
        return FontMetrics{.ascent = p * 3 / 4, .descent = -p / 4, .lineHeight = p * 5 / 4};
    }

    GlyphBitmap Rasterize(char32_t character, int pixelSize, int outline) override {
        ++rasterized[{character, pixelSize, outline}];
        GlyphBitmap glyph;
        if (missing.contains(character)) {
            return glyph;
        }
        if (character == U' ') {
            glyph.advance = static_cast<float>(pixelSize) / 4;
            return glyph;
        }
        const int width = pixelSize / 2 + 2 * outline;
        const int height = pixelSize * 3 / 4 + 2 * outline;
        glyph.image = Image{.width = width, .height = height, .pixels = {}};
        glyph.image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
        glyph.offsetX = -outline;
        glyph.offsetY = pixelSize * 3 / 4 + outline;
        glyph.advance = static_cast<float>(pixelSize) / 2;
        return glyph;
    }

    float Kerning(char32_t left, char32_t right, int pixelSize) override {
        const auto found = kerningPerEm.find({left, right});
        return found == kerningPerEm.end() ? 0.0f : found->second * static_cast<float>(pixelSize);
    }

    /// How often each (character, pixel size, outline) was rasterised.
    int TimesRasterized(char32_t character, int pixelSize, int outline = 0) const {
        const auto found = rasterized.find({character, pixelSize, outline});
        return found == rasterized.end() ? 0 : found->second;
    }

    std::set<char32_t> missing;
    std::map<std::pair<char32_t, char32_t>, float>
        kerningPerEm; // a pair's kerning as a fraction of the pixel size
    std::map<std::tuple<char32_t, int, int>, int> rasterized;
};

} // namespace quill::testkit
