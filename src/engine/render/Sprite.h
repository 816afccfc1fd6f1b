#pragma once

#include "engine/render/DrawList.h"

#include <glm/glm.hpp>
#include <string>

namespace quill {

/// A picture in an atlas page: where it sits, how big it is in world units, its pivot and nine-slice border.
struct Sprite {
    std::string name;
    TextureId texture = NO_TEXTURE;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // left, top, right, bottom
    glm::vec2 pixelSize{0.0f};
    glm::vec2 pivot{0.5f, 0.5f}; // from the bottom-left, as a fraction of the size
    glm::vec4 border{0.0f};      // left, bottom, right, top, in pixels
    float pixelsPerUnit = 100.0f;

    glm::vec2 Size() const { return pixelSize / pixelsPerUnit; }
    bool HasBorder() const { return border != glm::vec4{0.0f}; }
};

} // namespace quill
