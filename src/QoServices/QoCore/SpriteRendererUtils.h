#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <array>

namespace quillmoor {

/// Lays a world sprite over a screen rectangle, such as an interface element's four world corners.
struct SpriteRendererUtils {
    /// Puts the renderer's object at the middle of the corners' bounds, as the camera sees them, and
    /// scales it so that its sprite's own size covers them. A renderer without a sprite is left as it is.
    static void FitSpriteToRectTransform(quill::SpriteRenderer& renderer,
                                         const std::array<glm::vec3, 4>& corners,
                                         const quill::Camera& camera);

    /// The same for a sprite mask and the sprite it masks with.
    static void FitSpriteMaskToRectTransform(quill::SpriteMask& mask, const std::array<glm::vec3, 4>& corners,
                                             const quill::Camera& camera);

    /// Places and scales `node` so that a picture of `spriteSize` world units covers the corners.
    static void FitToCorners(quill::Node& node, glm::vec2 spriteSize, const std::array<glm::vec3, 4>& corners,
                             const quill::Camera& camera);
};

} // namespace quillmoor
