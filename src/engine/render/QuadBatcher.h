#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <array>

namespace quill {

/// The drawing state a quad needs; consecutive quads with the same state share a batch.
struct QuadState {
    TextureId texture = NO_TEXTURE;
    MaterialKind material = MaterialKind::Sprite;
    StencilMode stencil = StencilMode::None;
    std::uint8_t stencilRef = 1;

    bool operator==(const QuadState&) const = default;
};

/// Appends quads to the current pass of a frame, merging them into as few batches as their order allows.
class QuadBatcher {
public:
    explicit QuadBatcher(DrawList& frame) : _frame(frame) {}

    DrawPass& BeginPass(DrawPass pass);
    /// Regroups the current pass into as few batches as its drawing order allows. A quad moves back to
    /// an earlier batch of its state only past quads it does not overlap, so every pixel sees the same
    /// draws in the same order. Quads shown outside a mask that no mask of their value overlaps draw
    /// unmasked, masks that nothing looks at are left out, and the pass clears the stencil only if it
    /// uses it. A pass that neither clears nor draws is dropped.
    void EndPass();

    /// Corners in world units in the order bottom-left, bottom-right, top-right, top-left; `color` is
    /// straight.
    void AddQuad(const QuadState& state, const std::array<glm::vec2, 4>& corners, const glm::vec4& uv,
                 Color color);

    /// A sprite's rectangle under a transform, drawn whole.
    void AddSprite(const QuadState& state, const Sprite& sprite, const glm::mat4& transform, Color color,
                   bool flipX = false, bool flipY = false);
    /// A sprite stretched to `size` world units around its pivot, keeping its border unscaled (nine-slice).
    void AddSlicedSprite(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                         glm::vec2 size, Color color);
    /// A sub-rectangle of a sprite: `local` is the rectangle in the node's units (x, y, width, height) and
    /// `fraction` which part of the sprite it shows (left, bottom, right, top in 0..1).
    void AddSpritePart(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                       glm::vec4 local, glm::vec4 fraction, Color color);

private:
    void DropIfBlank();

    DrawList& _frame;
};

/// Colour with alpha multiplied in, as the renderer blends.
inline Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

} // namespace quill
