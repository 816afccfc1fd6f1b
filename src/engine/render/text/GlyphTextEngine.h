#pragma once

#include "engine/ports/IFontRasterizer.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"

#include <map>
#include <set>
#include <tuple>

namespace quill {

class IDisplay;
class Log;

/// The text engine over the game's font. Glyphs are rasterised at a few pixel sizes, the one at or
/// above what the text's world size needs, into a shared atlas, and their quads are scaled to the world
/// size. The font, display and log must outlive it.
class GlyphTextEngine final : public TextEngine {
public:
    /// Canvas pixels per world unit where texts are drawn largest (texts in the world; the interface
    /// draws at about 100), which sets how many pixels a glyph needs.
    static constexpr float PIXELS_PER_UNIT = 108.0f;

    GlyphTextEngine(IFontRasterizer& font, IDisplay& display, Log& log,
                    int atlasPageSize = GlyphAtlas::DEFAULT_PAGE_SIZE);

    TextLayout Layout(std::string_view text, const TextStyle& style) override;
    /// Tagged glyphs keep their tag's colour; the alpha of `color` fades them and the outline too.
    void Emit(QuadBatcher& batcher, const TextLayout& layout, const glm::mat4& transform, Color color,
              Color outlineColor, StencilMode stencil = StencilMode::None) override;

    /// The pixel size that glyphs of a world size are rasterised at.
    static int PixelSizeFor(float worldSize);
    const GlyphAtlas& Atlas() const { return _atlas; }

private:
    /// A rasterised glyph as the cache keeps it, in the pixels of its size.
    struct Glyph {
        bool missing = false;
        glm::ivec2 size{0};
        glm::ivec2 offset{0}; // from the pen to the left edge, from the baseline up to the top edge
        float advance = 0.0f;
        std::optional<GlyphAtlas::Slot> slot;
    };
    /// A character measured at its size, ready to be broken into lines and placed.
    struct Item {
        char32_t code = 0;
        std::optional<Color> color;
        float size = 0.0f;
        float scale = 0.0f; // world units per pixel of its rasterised size
        int pixelSize = 0;
        const Glyph* fill = nullptr;
        const Glyph* outline = nullptr;
        float advance = 0.0f;
        float kerningBefore = 0.0f; // with the previous character, when both share a line
        bool space = false;
        bool newline = false;
    };
    /// Items [begin, end) of the measured text, and the line's extent.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        float gap = 0.0f;
    };
    struct Attempt {
        TextLayout layout;
        bool wordsBroken = false;
    };

    const Glyph& GlyphFor(char32_t code, int pixelSize, int outline);
    const FontMetrics& MetricsFor(int pixelSize);
    float KerningFor(char32_t left, char32_t right, int pixelSize);

    std::vector<Item> Measure(const std::vector<RichCharacter>& characters, const TextStyle& style);
    std::vector<Line> BreakLines(const std::vector<Item>& items, const TextStyle& style, bool& wordsBroken);
    Line MeasureLine(const std::vector<Item>& items, std::size_t begin, std::size_t end, float emptySize);
    Attempt LayoutAt(const std::u32string& text, const TextStyle& style, float fontSize);

    IFontRasterizer& _font;
    Log& _log;
    GlyphAtlas _atlas;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs; // by character, pixel size and outline
    std::map<int, FontMetrics> _metrics;
    std::map<std::tuple<char32_t, char32_t, int>, float> _kerning;
    std::set<char32_t> _reportedMissing;
};

} // namespace quill
