#pragma once

#include "engine/render/text/TextLayout.h"

#include <string>
#include <vector>

namespace quill::testkit {

/// A text engine of boxes: each character is a glyph as wide and as tall as the font size, set on one
/// line centred on the box. It keeps every text and style it was asked to lay out.
class FakeTextEngine : public TextEngine {
public:
    static constexpr TextureId TEXTURE = 9000;

    struct Request {
        std::string text;
        TextStyle style;
    };

    TextLayout Layout(std::string_view text, const TextStyle& style) override {
        requests.push_back({std::string{text}, style});
        TextLayout layout;
        const float size = style.fontSize;
        const float width = size * static_cast<float>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            PlacedGlyph glyph;
            glyph.rect = {-width / 2 + size * static_cast<float>(i), -size / 2, size, size};
            glyph.uv = {0.0f, 0.0f, 1.0f, 1.0f};
            layout.glyphs.push_back(glyph);
        }
        layout.size = {width, size};
        layout.appliedFontSize = size;
        layout.lineCount = text.empty() ? 0 : 1;
        layout.texture = TEXTURE;
        return layout;
    }

    void Emit(QuadBatcher& batcher, const TextLayout& layout, const glm::mat4& transform, Color color,
              Color outlineColor, StencilMode stencil) override {
        lastColor = color;
        lastOutlineColor = outlineColor;
        const QuadState state{layout.texture, MaterialKind::Text, stencil, 1};
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const auto at = [&](float x, float y) {
                const glm::vec4 world = transform * glm::vec4{x, y, 0.0f, 1.0f};
                return glm::vec2{world.x, world.y};
            };
            const glm::vec4 r = glyph.rect;
            batcher.AddQuad(state,
                            {at(r.x, r.y), at(r.x + r.z, r.y), at(r.x + r.z, r.y + r.w), at(r.x, r.y + r.w)},
                            glyph.uv, color);
        }
    }

    std::vector<Request> requests;
    Color lastColor;
    Color lastOutlineColor;
};

} // namespace quill::testkit
