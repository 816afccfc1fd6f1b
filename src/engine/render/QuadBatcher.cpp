/*
 * Collects quads into the last pass of a frame and, when the pass ends, reorders them so that
 * fewer batches are needed. The sprite calls come down to AddSpritePart, which turns a local
 * rectangle into world corners, and AddQuad, which appends them to the frame's vertex array and to
 * the pass's batches. A batch refers to its quads by index into that array, so code that moves
 * vertices must rewrite the batches with them. Quads belong between BeginPass and EndPass, because
 * EndPass rebuilds only the last pass, whose vertices lie at the end of the array.
 */
#include "engine/render/QuadBatcher.h"

#include <algorithm>
#include <vector>

namespace quill {
namespace {

constexpr std::size_t CORNERS_PER_QUAD = 4;

/// The axis-aligned rectangle a quad covers, in the pass's world units; touching counts as overlap, so
/// that pixels on a shared edge keep their order.
struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // Grows the box to hold the other one too. A default box is a point at the origin and would
    // pull the origin in, so start from the bounds of a real quad.
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
};

// Takes the extremes of the four corners, so a turned quad gets a box larger than itself: a unit
// square at 45 degrees has a box about 1.41 wide. Overlaps may then be reported where nothing
// touches, which can cost a batch but never changes the drawing order.
Bounds QuadBounds(const DrawVertex* corners) {
    Bounds bounds{corners[0].position, corners[0].position};
    for (std::size_t i = 1; i < CORNERS_PER_QUAD; ++i) {
        bounds.min = glm::min(bounds.min, corners[i].position);
        bounds.max = glm::max(bounds.max, corners[i].position);
    }
    return bounds;
}

// The box of one mask quad and the stencil value it writes.
struct MaskArea {
    std::uint8_t ref = 0;
    Bounds bounds;
};

/// The state a quad really needs once the pass's masks are known: the stencil holds zero wherever no
/// mask of the quad's value was drawn, so there "outside the mask" draws as if unmasked.
QuadState Effective(const QuadState& state, const Bounds& bounds, const std::vector<MaskArea>& masks) {
    // Only the outside test can be lifted; a quad shown inside a mask must stay hidden where no
    // mask was drawn.
    if (state.stencil != StencilMode::OutsideMask) {
        return state;
    }
    const bool masked = std::any_of(masks.begin(), masks.end(), [&](const MaskArea& mask) {
        return mask.ref == state.stencilRef && mask.bounds.Overlaps(bounds);
    });
    // The value returns to 1, the default, because states are compared whole: with another value
    // the quad could not join ordinary unmasked ones.
    return masked ? state : QuadState{state.texture, state.material, StencilMode::None, 1};
}

// A future batch: quad indices into the frame's vertices, in drawing order, and a box around all
// of them.
struct Group {
    QuadState state;
    Bounds bounds;
    std::vector<std::uint32_t> quads;
};

} // namespace

// The returned reference holds only until another pass is added or this one is dropped.
DrawPass& QuadBatcher::BeginPass(DrawPass pass) {
    _frame.passes.push_back(std::move(pass));
    return _frame.passes.back();
}

void QuadBatcher::EndPass() {
    if (_frame.passes.empty()) {
        return;
    }
    DrawPass& pass = _frame.passes.back();
    if (pass.batches.empty()) {
        DropIfBlank();
        return;
    }
    // Quads are appended in order, so the first batch starts where the pass's vertices start.
    const std::uint32_t passFirst = pass.batches.front().firstQuad;
    const DrawVertex* vertices = _frame.vertices.data();

    // All masks are gathered before any quad is grouped, so Effective also sees masks that come
    // later in the pass.
    std::vector<MaskArea> masks;
    for (const DrawBatch& batch : pass.batches) {
        if (batch.stencil == StencilMode::WriteMask) {
            for (std::uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                masks.push_back({batch.stencilRef, QuadBounds(vertices + quad * CORNERS_PER_QUAD)});
            }
        }
    }

    std::vector<Group> groups;
    for (const DrawBatch& batch : pass.batches) {
        const QuadState drawn{batch.texture, batch.material, batch.stencil, batch.stencilRef};
        for (std::uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            const Bounds bounds = QuadBounds(vertices + quad * CORNERS_PER_QUAD);
            const QuadState state = Effective(drawn, bounds, masks);
            Group* joined = nullptr;
            // Searches from the newest group backwards. With A at x 0 to 1, B at 5 to 6 and
            // another A at 2 to 3, the last quad passes B and joins the first group, giving two
            // batches for three quads. Were it at 5 to 6, it would stop at B and open a third.
            for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
                // State is compared before overlap: a quad may cover quads of its own group, since
                // it is added after them and still draws later.
                if (group->state == state) {
                    joined = &*group;
                    break;
                }
                if (group->bounds.Overlaps(bounds)) {
                    break;
                }
            }
            if (joined == nullptr) {
                groups.push_back(Group{state, bounds, {}});
                joined = &groups.back();
            }
            joined->bounds.Add(bounds);
            joined->quads.push_back(quad);
        }
    }

    // A mask that no quad of its value looks at changes nothing that shows.
    std::vector<std::uint8_t> watched;
    // Groups already carry their effective state, so an outside quad that touches no mask does not
    // keep one alive.
    for (const Group& group : groups) {
        if (group.state.stencil == StencilMode::InsideMask ||
            group.state.stencil == StencilMode::OutsideMask) {
            watched.push_back(group.state.stencilRef);
        }
    }
    std::erase_if(groups, [&watched](const Group& group) {
        return group.state.stencil == StencilMode::WriteMask &&
               std::find(watched.begin(), watched.end(), group.state.stencilRef) == watched.end();
    });

    // The quads are copied aside first, because the groups still read from the array that is about
    // to be rewritten.
    std::vector<DrawVertex> regrouped;
    regrouped.reserve(_frame.vertices.size() - static_cast<std::size_t>(passFirst) * CORNERS_PER_QUAD);
    pass.batches.clear();
    pass.clearStencil = false;
    for (const Group& group : groups) {
        // Batches count quads from the start of the frame: with passFirst 10 and 8 vertices
        // regrouped so far, the next batch starts at quad 12.
        const auto first = static_cast<std::uint32_t>(passFirst + regrouped.size() / CORNERS_PER_QUAD);
        for (const std::uint32_t quad : group.quads) {
            regrouped.insert(regrouped.end(), vertices + quad * CORNERS_PER_QUAD,
                             vertices + quad * CORNERS_PER_QUAD + CORNERS_PER_QUAD);
        }
        pass.batches.push_back(DrawBatch{group.state.texture, group.state.material, group.state.stencil,
                                         group.state.stencilRef, first,
                                         static_cast<std::uint32_t>(group.quads.size())});
        pass.clearStencil = pass.clearStencil || group.state.stencil != StencilMode::None;
    }
    // Cuts the array back to the earlier passes and appends the new order; it can be shorter than
    // before when masks were left out. The vertices pointer must not be used from here on.
    _frame.vertices.resize(static_cast<std::size_t>(passFirst) * CORNERS_PER_QUAD);
    _frame.vertices.insert(_frame.vertices.end(), regrouped.begin(), regrouped.end());
    DropIfBlank();
}

// Needs at least one pass in the frame. A pass without batches survives only if it has a clear
// colour, as clearing shows even when nothing is drawn.
void QuadBatcher::DropIfBlank() {
    DrawPass& pass = _frame.passes.back();
    if (pass.batches.empty()) {
        pass.clearStencil = false;
        if (!pass.clearColor) {
            _frame.passes.pop_back();
        }
    }
}

// Without a pass the quad is ignored. The colour is premultiplied here, so callers must not do it
// beforehand.
void QuadBatcher::AddQuad(const QuadState& state, const std::array<glm::vec2, 4>& corners,
                          const glm::vec4& uv, Color color) {
    if (_frame.passes.empty()) {
        return;
    }
    const Color premultiplied = Premultiplied(color);
    // In uv, y belongs to the top edge and w to the bottom one: {0, 0, 1, 1} gives the bottom-left
    // corner (0, 1) and the top-right (1, 0).
    const glm::vec2 uvs[4] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    for (int i = 0; i < 4; ++i) {
        _frame.vertices.push_back(DrawVertex{corners[static_cast<std::size_t>(i)], uvs[i], premultiplied});
    }
    DrawPass& pass = _frame.passes.back();
    const std::uint32_t quad = _frame.QuadCount() - 1;
    if (!pass.batches.empty()) {
        DrawBatch& last = pass.batches.back();
        const QuadState lastState{last.texture, last.material, last.stencil, last.stencilRef};
        // A batch is an unbroken run, so it can grow only by the quad directly after its last.
        if (lastState == state && last.firstQuad + last.quadCount == quad) {
            ++last.quadCount;
            return;
        }
    }
    pass.batches.push_back(
        DrawBatch{state.texture, state.material, state.stencil, state.stencilRef, quad, 1});
}

namespace {
// The w of 1 lets the translation take effect; the result is not divided by w, so the transform
// has to be affine.
glm::vec2 Apply(const glm::mat4& transform, glm::vec2 point) {
    const glm::vec4 world = transform * glm::vec4{point, 0.0f, 1.0f};
    return {world.x, world.y};
}
} // namespace

void QuadBatcher::AddSpritePart(const QuadState& state, const Sprite& sprite, const glm::mat4& transform,
                                glm::vec4 local, glm::vec4 fraction, Color color) {
    // Fractions run upwards while the sprite's uv has its top in y and its bottom in w, hence the
    // mix from w to y. For uv {0.5, 0, 1, 0.5} and the lower-left quarter {0, 0, 0.5, 0.5} this
    // gives {0.5, 0.25, 0.75, 0.5}.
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
    // Puts the pivot at the local origin: size (2, 1) with pivot (0.5, 0.5) starts at (-1, -0.5).
    const glm::vec2 origin = -sprite.pivot * size;
    glm::vec4 fraction{0.0f, 0.0f, 1.0f, 1.0f};
    // Flipping swaps the part of the picture shown, not the corners, so the sprite mirrors within
    // the same rectangle even when its pivot is off centre.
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
    // The axes shrink separately. Borders of 3 and 1 in a width of 2 scale by 0.5, so the cuts
    // fall at 0, 1.5, 1.5 and 2 and the middle column vanishes. The small floor avoids dividing by
    // zero when an axis has no border.
    const float shrinkX = std::min(1.0f, size.x / std::max(borderUnits.x + borderUnits.z, 1e-6f));
    const float shrinkY = std::min(1.0f, size.y / std::max(borderUnits.y + borderUnits.w, 1e-6f));
    const float xs[4] = {0.0f, borderUnits.x * shrinkX, size.x - borderUnits.z * shrinkX, size.x};
    const float ys[4] = {0.0f, borderUnits.y * shrinkY, size.y - borderUnits.w * shrinkY, size.y};
    const glm::vec2 pixel = sprite.pixelSize;
    // The texture cuts use the unshrunk border, so a shrunken border still shows all of its
    // picture.
    const float us[4] = {0.0f, sprite.border.x / pixel.x, 1.0f - sprite.border.z / pixel.x, 1.0f};
    const float vs[4] = {0.0f, sprite.border.y / pixel.y, 1.0f - sprite.border.w / pixel.y, 1.0f};
    const glm::vec2 origin = -sprite.pivot * size;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row + 1] - ys[row];
            // Skips columns and rows without extent, such as a missing border or a middle squeezed
            // away.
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
