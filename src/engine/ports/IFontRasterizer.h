#pragma once

#include "engine/render/Image.h"

namespace quill {

/// One rasterised glyph: coverage in the alpha channel of white pixels, and how to place it.
struct GlyphBitmap {
    Image image;       // may be empty for blanks
    int offsetX = 0;   // from the pen position to the bitmap's left edge
    int offsetY = 0;   // from the baseline up to the bitmap's top edge
    float advance = 0; // pen movement after the glyph
};

struct FontMetrics {
    float ascent = 0;
    float descent = 0; // negative, below the baseline
    float lineHeight = 0;
};

/// Turns characters of the game's one font into bitmaps at a pixel size, optionally as an outline.
class IFontRasterizer {
public:
    virtual ~IFontRasterizer() = default;

    virtual FontMetrics Metrics(int pixelSize) = 0;
    /// `outline` > 0 gives the glyph grown by that many pixels, to be drawn under the fill.
    virtual GlyphBitmap Rasterize(char32_t character, int pixelSize, int outline) = 0;
    virtual float Kerning(char32_t left, char32_t right, int pixelSize) = 0;
};

} // namespace quill
