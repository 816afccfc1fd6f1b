#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace quill {

using TextureId = std::uint32_t;
constexpr TextureId NO_TEXTURE = 0;

/// One corner of a drawn quad, in world units, with its colour already premultiplied.
struct DrawVertex {
    glm::vec2 position;
    glm::vec2 uv;
    Color color;
};

/// How a batch touches the stencil buffer: sprite masks write a value, masked sprites test against it.
enum class StencilMode : std::uint8_t {
    None,
    WriteMask,   // draws nothing visible; marks covered pixels where the texture's alpha is above the cutoff
    InsideMask,  // visible only where the mask was written
    OutsideMask, // visible only where the mask was not written
};

/// What the fragment stage does with a batch.
enum class MaterialKind : std::uint8_t {
    Sprite, // texture times vertex colour
    Fill,   // the sprite as a flat colour: texture alpha times vertex colour (highlights, silhouettes)
    Text,   // a single-channel glyph atlas held in alpha, times vertex colour
};

/// A run of quads that share texture, material and stencil state, in drawing order.
struct DrawBatch {
    TextureId texture = NO_TEXTURE;
    MaterialKind material = MaterialKind::Sprite;
    StencilMode stencil = StencilMode::None;
    std::uint8_t stencilRef = 1;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

/// Everything one camera draws: its projection, where on the drawable it lands, and its batches.
struct DrawPass {
    glm::mat4 viewProjection{1.0f};
    glm::ivec4 viewport{0, 0, 0, 0}; // x, y from the bottom-left, width, height in drawable pixels
    std::optional<Color> clearColor; // the base camera clears; overlays draw on top
    bool clearStencil = true;        // a pass that neither writes nor tests the stencil can skip it
    std::vector<DrawBatch> batches;
};

/// A whole frame: four vertices per quad (bottom-left, bottom-right, top-right, top-left) and the passes.
struct DrawList {
    std::vector<DrawVertex> vertices;
    std::vector<DrawPass> passes;
    Color letterbox = Color::Black(); // fills the drawable outside every viewport

    void Clear() {
        vertices.clear();
        passes.clear();
    }
    std::uint32_t QuadCount() const { return static_cast<std::uint32_t>(vertices.size() / 4); }
};

} // namespace quill
