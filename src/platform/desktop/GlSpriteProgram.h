#pragma once

#include "engine/render/DrawList.h"

#include <glm/glm.hpp>

namespace quill {

/// The one shader program the display draws every batch with: a textured, coloured quad whose
/// fragment stage is chosen per batch by material and by whether it writes a sprite mask.
/// Needs a current OpenGL ES 3 context for its whole life.
class GlSpriteProgram {
public:
    /// Vertex attribute slots, bound by location in the shader.
    static constexpr unsigned int POSITION_ATTRIBUTE = 0;
    static constexpr unsigned int UV_ATTRIBUTE = 1;
    static constexpr unsigned int COLOR_ATTRIBUTE = 2;

    /// Throws `std::runtime_error` when the driver rejects the shaders.
    GlSpriteProgram();
    ~GlSpriteProgram();
    GlSpriteProgram(const GlSpriteProgram&) = delete;
    GlSpriteProgram& operator=(const GlSpriteProgram&) = delete;

    void Use() const;
    void SetViewProjection(const glm::mat4& viewProjection) const;
    /// Mask writers drop fragments whose texture alpha is at or below the cutoff, so only covered pixels
    /// mark.
    void SetMaterial(MaterialKind material, bool writesMask) const;

private:
    unsigned int _program = 0;
    int _viewProjection = -1;
    int _texture = -1;
    int _material = -1;
    int _maskCutoff = -1;
};

} // namespace quill
