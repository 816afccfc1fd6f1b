/*
 * Fits a sprite or a sprite mask over a rectangle given by four world corners. Both entry points
 * look the sprite up by name in the world's store and pass its size on to the shared fitting step,
 * which bounds the corners in the camera's viewport, turns that box back into world space and
 * moves and scales the node to it. When no sprite is found, an error is logged and the node is not
 * touched.
 */
#include "QoServices/QoCore/SpriteRendererUtils.h"

#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"

namespace quillmoor {

namespace {
/// The sprite a renderer or mask will draw; the store, not the component, knows it before its first draw.
const quill::Sprite* SpriteOf(quill::Component& component, const std::string& name) {
    quill::World& world = component.GetWorld();
    const quill::Sprite* sprite =
        name.empty() ? nullptr : world.EngineContainer().Resolve<quill::SpriteStore>().Find(name);
    if (sprite == nullptr) {
        world.GetLog().Error("cannot fit {} to a rectangle: it has no sprite", component.GetNode().Name());
    }
    return sprite;
}
} // namespace

void SpriteRendererUtils::FitSpriteToRectTransform(quill::SpriteRenderer& renderer,
                                                   const std::array<glm::vec3, 4>& corners,
                                                   const quill::Camera& camera) {
    if (const quill::Sprite* sprite = SpriteOf(renderer, renderer.SpriteName())) {
        FitToCorners(renderer.GetNode(), sprite->Size(), corners, camera);
    }
}

void SpriteRendererUtils::FitSpriteMaskToRectTransform(quill::SpriteMask& mask,
                                                       const std::array<glm::vec3, 4>& corners,
                                                       const quill::Camera& camera) {
    if (const quill::Sprite* sprite = SpriteOf(mask, mask.SpriteName())) {
        FitToCorners(mask.GetNode(), sprite->Size(), corners, camera);
    }
}

void SpriteRendererUtils::FitToCorners(quill::Node& node, glm::vec2 spriteSize,
                                       const std::array<glm::vec3, 4>& corners, const quill::Camera& camera) {
    // Seeding both bounds from a real corner rather than zero keeps the viewport's origin out of
    // the box when the rectangle lies away from it.
    glm::vec3 min = camera.WorldToViewportPoint(corners[0]);
    glm::vec3 max = min;
    for (const glm::vec3& corner : corners) {
        const glm::vec3 viewport = camera.WorldToViewportPoint(corner);
        min = glm::min(min, viewport);
        max = glm::max(max, viewport);
    }
    const glm::vec3 worldMin = camera.ViewportToWorldPoint(min);
    const glm::vec3 worldMax = camera.ViewportToWorldPoint(max);
    node.SetWorldPosition((worldMin + worldMax) * 0.5f);
    // Box size over sprite size: a box from (-2, -1) to (4, 2) and a 3 by 1 sprite give a scale of
    // (2, 3), centred on (1, 0.5).
    node.SetLocalScale(
        {(worldMax.x - worldMin.x) / spriteSize.x, (worldMax.y - worldMin.y) / spriteSize.y, 1.0f});
}

} // namespace quillmoor
