/*
 * Lays out rich text and turns it into quads. Layout decodes the UTF-8 and runs LayoutAt once, or
 * at shrinking sizes until the text fits; each run parses the tags, measures characters into
 * items, breaks the items into lines and places their glyphs around the centre of the box. Emit
 * can then draw the finished layout repeatedly without measuring again. Glyphs, metrics and
 * kerning are cached by pixel size, and a layout holds texture ids from the engine's atlas, so it
 * can be drawn only while the engine lives.
 */
#include "engine/render/text/GlyphTextEngine.h"

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quill {
namespace {

/// The sizes glyphs are rasterised at, in pixels per em; the largest also caps the detail of huge texts.
constexpr std::array<int, 11> PIXEL_SIZES{12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128};
/// The thickest outline, as a fraction of the glyph's pixel size, so a careless width stays legible.
constexpr int MAX_OUTLINE_DIVISOR = 4;
/// Fitting shrinks the size by this fraction of the requested size per attempt.
constexpr float AUTO_SIZE_STEP = 0.05f;
/// Sizes below this (world units) draw nothing worth reading and would only cost glyphs.
constexpr float SMALLEST_SIZE = 0.01f;
/// Lets a line that is as wide as the box, give or take rounding, count as fitting (world units).
constexpr float FIT_TOLERANCE = 1e-4f;

// The rect is x, y, width, height with y pointing up; the corners come out as bottom-left,
// bottom-right, top-right, top-left.
std::array<glm::vec2, 4> Corners(const glm::mat4& transform, const glm::vec4& rect) {
    const auto apply = [&](float x, float y) {
        const glm::vec4 world = transform * glm::vec4{x, y, 0.0f, 1.0f};
        return glm::vec2{world.x, world.y};
    };
    return {apply(rect.x, rect.y), apply(rect.x + rect.z, rect.y), apply(rect.x + rect.z, rect.y + rect.w),
            apply(rect.x, rect.y + rect.w)};
}

// A box side of zero or less sets no limit in that direction.
bool Fits(const TextLayout& layout, const TextStyle& style) {
    return (style.box.x <= 0.0f || layout.size.x <= style.box.x + FIT_TOLERANCE) &&
           (style.box.y <= 0.0f || layout.size.y <= style.box.y + FIT_TOLERANCE);
}

} // namespace

GlyphTextEngine::GlyphTextEngine(IFontRasterizer& font, IDisplay& display, Log& log, int atlasPageSize)
    : _font(font), _log(log), _atlas(display, log, atlasPageSize) {}

// Rounds up to the next listed size, so glyphs are normally scaled down when drawn: a need of 33
// px gives 40. Above 128 px the largest size is used and stretched.
int GlyphTextEngine::PixelSizeFor(float worldSize) {
    const float needed = worldSize * PIXELS_PER_UNIT;
    for (const int size : PIXEL_SIZES) {
        if (static_cast<float>(size) >= needed) {
            return size;
        }
    }
    return PIXEL_SIZES.back();
}

// Rasterises and uploads on the first request for a code, size and outline, and caches failures
// too. Items keep the address of the returned glyph while later calls add more, so _glyphs must be
// a container that leaves its elements in place.
const GlyphTextEngine::Glyph& GlyphTextEngine::GlyphFor(char32_t code, int pixelSize, int outline) {
    const auto key = std::make_tuple(code, pixelSize, outline);
    const auto found = _glyphs.find(key);
    if (found != _glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap bitmap = _font.Rasterize(code, pixelSize, outline);
    Glyph glyph;
    // A space also has an empty image, but it has an advance, so only a glyph with neither counts
    // as missing.
    glyph.missing = bitmap.image.IsEmpty() && bitmap.advance <= 0.0f;
    glyph.size = {bitmap.image.width, bitmap.image.height};
    glyph.offset = {bitmap.offsetX, bitmap.offsetY};
    glyph.advance = bitmap.advance;
    glyph.slot = _atlas.Add(bitmap.image);
    if (!bitmap.image.IsEmpty() && !glyph.slot) {
        _log.Warning("Text: the glyph U+{:04X} at {} px does not fit a page of the glyph atlas",
                     static_cast<std::uint32_t>(code), pixelSize);
    }
    // The set is keyed by code alone, so the same character missing at several sizes or outlines
    // is reported once.
    if (glyph.missing && _reportedMissing.insert(code).second) {
        _log.Warning("Text: the font has no glyph for U+{:04X}", static_cast<std::uint32_t>(code));
    }
    return _glyphs.emplace(key, glyph).first->second;
}

const FontMetrics& GlyphTextEngine::MetricsFor(int pixelSize) {
    const auto found = _metrics.find(pixelSize);
    if (found != _metrics.end()) {
        return found->second;
    }
    return _metrics.emplace(pixelSize, _font.Metrics(pixelSize)).first->second;
}

// The order of the pair matters: the key for left and right differs from the one for the two
// swapped.
float GlyphTextEngine::KerningFor(char32_t left, char32_t right, int pixelSize) {
    const auto key = std::make_tuple(left, right, pixelSize);
    const auto found = _kerning.find(key);
    if (found != _kerning.end()) {
        return found->second;
    }
    return _kerning.emplace(key, _font.Kerning(left, right, pixelSize)).first->second;
}

// Turns characters into items with advances in world units. Carriage returns and missing glyphs
// are dropped here, so the later steps can rely on fill being set for each item that is not a
// newline.
std::vector<GlyphTextEngine::Item> GlyphTextEngine::Measure(const std::vector<RichCharacter>& characters,
                                                            const TextStyle& style) {
    std::vector<Item> items;
    items.reserve(characters.size());
    for (const RichCharacter& character : characters) {
        if (character.code == U'\r') {
            continue; // text written on some systems ends its lines with "\r\n"
        }
        Item item;
        item.code = character.code;
        item.color = character.color;
        item.size = character.size;
        item.pixelSize = PixelSizeFor(character.size);
        // World units per rasterised pixel: it turns glyph measurements in pixels into layout
        // units.
        item.scale = character.size / static_cast<float>(item.pixelSize);
        if (character.code == U'\n') {
            item.newline = true;
            items.push_back(item);
            continue;
        }
        item.fill = &GlyphFor(character.code, item.pixelSize, 0);
        if (item.fill->missing) {
            continue;
        }
        if (style.outlineWidth > 0.0f && item.fill->slot) {
            // Converts the width to whole glyph pixels. At a scale of 0.01 and 40 px, a width of
            // 0.034 gives 3, a very thin one is raised to 1, and 0.2 gives 20, which is held to 40
            // / 4 = 10.
            const int outline = std::clamp(static_cast<int>(std::lround(style.outlineWidth / item.scale)), 1,
                                           item.pixelSize / MAX_OUTLINE_DIVISOR);
            item.outline = &GlyphFor(character.code, item.pixelSize, outline);
        }
        item.advance = item.fill->advance * item.scale;
        item.space = character.code == U' ';
        if (!items.empty()) {
            const Item& previous = items.back();
            // Kerning is looked up for one pixel size, so it applies only between neighbours of
            // equal size on the same side of a newline.
            if (!previous.newline && previous.pixelSize == item.pixelSize && previous.size == item.size) {
                item.kerningBefore = KerningFor(previous.code, item.code, item.pixelSize) * item.scale;
            }
        }
        items.push_back(item);
    }
    return items;
}

// Measures the items from begin up to, but not including, end. The tallest ascent, deepest descent
// and largest gap among them set the line's height, so one large character pushes its whole line
// apart.
GlyphTextEngine::Line GlyphTextEngine::MeasureLine(const std::vector<Item>& items, std::size_t begin,
                                                   std::size_t end, float emptySize) {
    Line line{.begin = begin, .end = end, .width = 0.0f, .ascent = 0.0f, .descent = 0.0f, .gap = 0.0f};
    const auto extend = [&](int pixelSize, float scale) {
        const FontMetrics& metrics = MetricsFor(pixelSize);
        line.ascent = std::max(line.ascent, metrics.ascent * scale);
        line.descent = std::min(line.descent, metrics.descent * scale);
        // Descent is negative, so this is the line height left over after the glyphs' extent: with
        // line height 50, ascent 38 and descent -10 the gap is 50 - 38 - 10 = 2.
        line.gap = std::max(line.gap, (metrics.lineHeight - metrics.ascent + metrics.descent) * scale);
    };
    float pen = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        const Item& item = items[i];
        // Kerning towards an item on the line before must not shift the start of this one.
        pen += (i > begin ? item.kerningBefore : 0.0f) + item.advance;
        if (!item.space) {
            line.width = pen; // spaces that end a line take no room
        }
        extend(item.pixelSize, item.scale);
    }
    // A blank line has no items to take a height from, so it gets that of the size passed in.
    if (begin == end) {
        const int pixelSize = PixelSizeFor(emptySize);
        extend(pixelSize, emptySize / static_cast<float>(pixelSize));
    }
    return line;
}

// Splits the items at newlines and, when wrapping, where the next glyph would cross the box. Needs
// at least one item. A newline at the very end yields a last, empty line.
std::vector<GlyphTextEngine::Line> GlyphTextEngine::BreakLines(const std::vector<Item>& items,
                                                               const TextStyle& style, bool& wordsBroken) {
    const bool wrapping = style.wrap && style.box.x > 0.0f;
    const float limit = style.box.x + FIT_TOLERANCE;
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        float pen = 0.0f;
        bool inked = false;
        std::optional<std::size_t> lastSpace; // where the last run of spaces after a word began
        std::size_t i = start;
        for (; i < items.size() && !items[i].newline; ++i) {
            const Item& item = items[i];
            const float step = (i > start ? item.kerningBefore : 0.0f) + item.advance;
            if (item.space) {
                // Spaces before the first word are no place to break, and of several spaces in a
                // row only the first is remembered, so the line ends right after its word.
                if (inked && !items[i - 1].space) {
                    lastSpace = i;
                }
                pen += step;
                continue;
            }
            // Requiring a glyph already on the line guarantees progress: without it a box narrower
            // than one glyph would end each line where it started, and the loop would never
            // finish.
            if (wrapping && inked && pen + step > limit) {
                break;
            }
            pen += step;
            inked = true;
        }
        const bool hardEnd = i == items.size() || items[i].newline;
        std::size_t end = i;
        std::size_t next = i + 1;
        if (!hardEnd && lastSpace) {
            // The line is cut back to the last word that fitted, and the word that crossed the
            // edge is measured afresh on the next line.
            end = *lastSpace;
            next = end;
            // This cannot run past the end, because the item that caused the wrap lies ahead and
            // is not a space.
            while (items[next].space) {
                ++next; // the spaces at a wrap belong to neither line
            }
        } else if (!hardEnd) {
            next = i; // a word wider than the box on its own breaks between characters
            wordsBroken = true;
        }
        // Matters only for an empty line: it takes the size of the newline that ends it, or of the
        // last item when the text ends with a newline.
        const float emptySize = end < items.size() ? items[end].size : items[end - 1].size;
        lines.push_back(MeasureLine(items, start, end, emptySize));
        if (i == items.size()) {
            return lines;
        }
        start = next;
    }
}

// One complete layout at a given base size. Coordinates have their origin at the centre of the
// box, with y pointing up.
GlyphTextEngine::Attempt GlyphTextEngine::LayoutAt(const std::u32string& text, const TextStyle& style,
                                                   float fontSize) {
    Attempt attempt;
    TextLayout& layout = attempt.layout;
    layout.appliedFontSize = fontSize;
    // The tag unit shrinks in proportion to the base size, so sizes given in tags keep their ratio
    // to the rest when the text is fitted.
    const std::vector<Item> items =
        Measure(ParseRichText(text, fontSize,
                              style.tagUnitScale * fontSize / std::max(style.fontSize, SMALLEST_SIZE)),
                style);
    // BreakLines reads the item before the end and the lines' front and back are used below, so an
    // empty text has to leave here, with only its font size set.
    if (items.empty()) {
        return attempt;
    }
    const std::vector<Line> lines = BreakLines(items, style, attempt.wordsBroken);
    // How far each baseline lies below the first: a line's ascent under the previous line's descent, plus
    // its gap, together one line height for lines of one size.
    std::vector<float> drops(lines.size(), 0.0f);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        drops[i] = drops[i - 1] + style.lineSpacing * (lines[i].ascent - lines[i - 1].descent + lines[i].gap);
    }
    // Two lines with ascent 38, descent -10 and a drop of 50 are 38 + 50 + 10 = 98 high.
    const float height = lines.front().ascent + drops.back() - lines.back().descent;
    float width = 0.0f;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    layout.size = {width, height};
    layout.lineCount = static_cast<int>(lines.size());

    // Height of the text's upper edge. For a box 4 high and a text 1 high it is 0.5 when centred,
    // 2 at the top and -1 at the bottom, where the lower edge then lies at -2.
    float top = height / 2.0f;
    if (style.verticalAlign == TextVerticalAlign::Top) {
        top = style.box.y / 2.0f;
    } else if (style.verticalAlign == TextVerticalAlign::Bottom) {
        top = height - style.box.y / 2.0f;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        const float baseline = top - lines.front().ascent - drops[l];
        // Centred by default. A side of zero in the box puts left-aligned text to the right of the
        // origin and right-aligned text to its left.
        float pen = -line.width / 2.0f;
        if (style.align == TextAlign::Left) {
            pen = -style.box.x / 2.0f;
        } else if (style.align == TextAlign::Right) {
            pen = style.box.x / 2.0f - line.width;
        }
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            pen += i > line.begin ? item.kerningBefore : 0.0f;
            // Spaces and glyphs the atlas refused have no slot: they draw nothing, but still move
            // the pen below.
            if (item.fill->slot) {
                const auto place = [&](const Glyph& glyph) {
                    // offset.y is the glyph's top above the baseline, so subtracting its height
                    // gives the lower edge: 30 - 38 = -8 px, or -0.08 at a scale of 0.01.
                    const glm::vec2 corner{pen + static_cast<float>(glyph.offset.x) * item.scale,
                                           baseline + static_cast<float>(glyph.offset.y - glyph.size.y) *
                                                          item.scale};
                    return glm::vec4{corner, glm::vec2{glyph.size} * item.scale};
                };
                PlacedGlyph placed;
                placed.rect = place(*item.fill);
                placed.uv = item.fill->slot->uv;
                placed.texture = item.fill->slot->texture;
                // An outlined glyph is a bitmap of its own, with its own size, offset and perhaps
                // another page, so it is placed separately from the fill.
                if (item.outline != nullptr && item.outline->slot) {
                    placed.hasOutline = true;
                    placed.outlineRect = place(*item.outline);
                    placed.outlineUv = item.outline->slot->uv;
                    placed.outlineTexture = item.outline->slot->texture;
                }
                placed.tinted = item.color.has_value();
                placed.color = item.color.value_or(Color::White());
                layout.glyphs.push_back(placed);
            }
            pen += item.advance;
        }
    }
    if (!layout.glyphs.empty()) {
        layout.texture = layout.glyphs.front().texture;
    }
    return attempt;
}

// Without auto-size, or with a box that limits neither direction, one pass at the requested size
// is enough.
TextLayout GlyphTextEngine::Layout(std::string_view text, const TextStyle& style) {
    const std::u32string decoded = DecodeUtf8(text);
    const float fontSize = std::max(style.fontSize, SMALLEST_SIZE);
    if (!style.autoSize || (style.box.x <= 0.0f && style.box.y <= 0.0f)) {
        return LayoutAt(decoded, style, fontSize).layout;
    }
    // Breaking a word between characters also counts as not fitting, so a long word shrinks instead.
    const float smallest = std::clamp(style.minSize, SMALLEST_SIZE, fontSize);
    // A requested size of 1 tries 1, 0.95, 0.9 and so on, and a minimum of 0.72 is tried right
    // after 0.75. The smallest size is accepted even if the text does not fit, which ends the loop
    // after at most 21 passes.
    for (int step = 0;; ++step) {
        const float size = std::max(smallest, fontSize * (1.0f - AUTO_SIZE_STEP * static_cast<float>(step)));
        Attempt attempt = LayoutAt(decoded, style, size);
        if (size <= smallest || (Fits(attempt.layout, style) && !attempt.wordsBroken)) {
            return std::move(attempt.layout);
        }
    }
}

void GlyphTextEngine::Emit(QuadBatcher& batcher, const TextLayout& layout, const glm::mat4& transform,
                           Color color, Color outlineColor, StencilMode stencil) {
    // The outline follows the text's alpha, so both fade out together.
    const Color outline{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a};
    // The outlines go in before any fill; drawn glyph by glyph, an outline could cover the edge of
    // the letter before it.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.hasOutline) {
            batcher.AddQuad(QuadState{glyph.outlineTexture, MaterialKind::Text, stencil, 1},
                            Corners(transform, glyph.outlineRect), glyph.outlineUv, outline);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A glyph coloured by a tag keeps its own colour and takes only the alpha from the text's
        // colour.
        const Color fill = glyph.tinted
                               ? Color{glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a * color.a}
                               : color;
        batcher.AddQuad(QuadState{glyph.texture, MaterialKind::Text, stencil, 1},
                        Corners(transform, glyph.rect), glyph.uv, fill);
    }
}

} // namespace quill
