#pragma once

#include "engine/core/Color.h"
#include "engine/render/QuadBatcher.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

enum class TextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How a text is set: its size and box in world units, wrapping, alignment and outline.
struct TextStyle {
    float fontSize = 0.5f; // the height of a line's em, in world units
    glm::vec2 box{0.0f};   // width (0: no wrapping) and height used for vertical alignment
    bool wrap = true;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float lineSpacing = 1.0f;  // a multiple of the font's line height
    float outlineWidth = 0.0f; // in world units; 0 draws no outline
    bool autoSize = false;     // shrink the size (down to minSize) until the text fits the box
    float minSize = 0.2f;
    /// World units per unit of an absolute `<size=N>` tag: 1 for texts set in world units, the canvas's
    /// scale for interface labels, whose sizes are in canvas units.
    float tagUnitScale = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

/// One glyph placed in the text's local space, centred on the box: its quad and atlas rectangle.
struct PlacedGlyph {
    glm::vec4 rect; // x, y (bottom-left), width, height in world units
    glm::vec4 uv;   // left, top, right, bottom
    glm::vec4 outlineRect;
    glm::vec4 outlineUv;
    bool hasOutline = false;
    Color color;                    // from a colour tag; untagged glyphs take the text's colour when emitted
    bool tinted = false;            // whether a colour tag set it
    TextureId texture = NO_TEXTURE; // the atlas page holding the fill
    TextureId outlineTexture = NO_TEXTURE; // and the one holding the outline
};

/// A laid-out text. Understands the rich-text tags `<size=N>` (N in percent, "150%", or world units)
/// and `<color=#RRGGBB>`; "\n" breaks a line; long lines wrap at spaces when the box has a width.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0.0f}; // the extent of the laid-out lines
    float appliedFontSize = 0.0f;
    int lineCount = 0;
    TextureId texture = NO_TEXTURE; // the first glyph's atlas page; a long text may use others too
};

/// Lays out texts with the game's font, rasterising glyphs into a shared atlas as they are first needed.
class TextEngine {
public:
    virtual ~TextEngine() = default;
    virtual TextLayout Layout(std::string_view text, const TextStyle& style) = 0;
    /// Emits the outline quads (when the style has one) and then the fill quads.
    virtual void Emit(QuadBatcher& batcher, const TextLayout& layout, const glm::mat4& transform, Color color,
                      Color outlineColor, StencilMode stencil = StencilMode::None) = 0;
};

} // namespace quill
