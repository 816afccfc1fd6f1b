#include "engine/render/QuadBatcher.h"

namespace quill {

DrawPass& QuadBatcher::BeginPass(DrawPass pass) {
    _frame.passes.push_back(std::move(pass));
    return _frame.passes.back();
}

void QuadBatcher::AddQuad(const QuadState& state, const std::array<glm::vec2, 4>& corners,
                          const glm::vec4& uv, Color color) {
    if (_frame.passes.empty()) {
        return;
    }
    const Color premultiplied = Premultiplied(color);
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) {
        _frame.vertices.push_back(DrawVertex{corners[static_cast<std::size_t>(i)], uvs[i], premultiplied});
    }
    DrawPass& pass = _frame.passes.back();
    const std::uint32_t quad = _frame.QuadCount() - 1;
    if (!pass.batches.empty()) {
        DrawBatch& last = pass.batches.back();
        const QuadState lastState{last.texture, last.material, last.stencil, last.stencilRef};
        if (lastState == state && last.firstQuad + last.quadCount == quad) {
            ++last.quadCount;
            return;
        }
    }
    pass.batches.push_back(
        DrawBatch{state.texture, state.material, state.stencil, state.stencilRef, quad, 1});
}

namespace {
glm::vec2 Apply(const glm::mat4& transform, glm::vec2 point) {
    const glm::vec4 world = transform * glm::vec4{point, 0.0f, 1.0f};
    return {world.x, world.y};
}
} // namespace

void QuadBatcher::AddSpritePart(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                                glm::vec4 local, glm::vec4 fraction, Color color) {
    const glm::vec4 uv{
        glm::mix(sprite.uv.x, sprite.uv.z, fraction.x), glm::mix(sprite.uv.w, sprite.uv.y, fraction.w),
        glm::mix(sprite.uv.x, sprite.uv.z, fraction.z), glm::mix(sprite.uv.w, sprite.uv.y, fraction.y)};
    const std::array<glm::vec2, 4> corners{Apply(transform, {local.x, local.y}),
                                           Apply(transform, {local.x + local.z, local.y}),
                                           Apply(transform, {local.x + local.z, local.y + local.w}),
                                           Apply(transform, {local.x, local.y + local.w})};
    AddQuad(state, corners, uv, color);
}

void QuadBatcher::AddSprite(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                            Color color, bool flipX, bool flipY) {
    const glm::vec2 size = sprite.Size();
    const glm::vec2 origin = -sprite.pivot * size;
    glm::vec4 fraction{0.0f, 0.0f, 1.0f, 1.0f};
    if (flipX) {
        std::swap(fraction.x, fraction.z);
    }
    if (flipY) {
        std::swap(fraction.y, fraction.w);
    }
    AddSpritePart(state, sprite, transform, {origin.x, origin.y, size.x, size.y}, fraction, color);
}

void QuadBatcher::AddSlicedSprite(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                                  glm::vec2 size, Color color) {
    if (!sprite.HasBorder()) {
        const glm::vec2 origin = -sprite.pivot * size;
        AddSpritePart(state, sprite, transform, {origin.x, origin.y, size.x, size.y}, {0, 0, 1, 1}, color);
        return;
    }
    // Borders keep their size in world units; when the target is smaller than both borders, they shrink
    // evenly.
    const glm::vec4 borderUnits = sprite.border / sprite.pixelsPerUnit;
    const float shrinkX = std::min(1.0f, size.x / std::max(borderUnits.x + borderUnits.z, 1e-6f));
    const float shrinkY = std::min(1.0f, size.y / std::max(borderUnits.y + borderUnits.w, 1e-6f));
    const float xs[4] = {0.0f, borderUnits.x * shrinkX, size.x - borderUnits.z * shrinkX, size.x};
    const float ys[4] = {0.0f, borderUnits.y * shrinkY, size.y - borderUnits.w * shrinkY, size.y};
    const glm::vec2 pixel = sprite.pixelSize;
    const float us[4] = {0.0f, sprite.border.x / pixel.x, 1.0f - sprite.border.z / pixel.x, 1.0f};
    const float vs[4] = {0.0f, sprite.border.y / pixel.y, 1.0f - sprite.border.w / pixel.y, 1.0f};
    const glm::vec2 origin = -sprite.pivot * size;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row + 1] - ys[row];
            if (width <= 0.0f || height <= 0.0f) {
                continue;
            }
            AddSpritePart(state, sprite, transform,
                          {origin.x + xs[column], origin.y + ys[row], width, height},
                          {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
        }
    }
}

} // namespace quill
