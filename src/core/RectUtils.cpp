/*
 * Compares a rectangle's world corners with the edges of an orthographic view and, from the
 * overflow on the four sides, writes one corrected position to its node.
 */
#include "core/RectUtils.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <array>

namespace quillmoor {

void RectUtils::FixRectPosition(quill::RectTransform& rect, const quill::Camera& camera, float spacing) {
    std::array<glm::vec3, 4> corners{};
    rect.GetWorldCorners(corners);
    const glm::vec3& bottomLeft = corners[0];
    const glm::vec3& topLeft = corners[1];
    const glm::vec3& topRight = corners[2];
    quill::Node& node = rect.GetNode();
    const glm::vec3 position = node.WorldPosition();
    const float height = rect.Rect().size.y;

    // The camera is orthographic, so its view has the same edges at every depth.
    const glm::vec3 leftBottomEdge = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const float rightEdge = camera.ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x;
    const float topEdge = camera.ViewportToWorldPoint({0.0f, 1.0f, 0.0f}).y;

    // An overflow is 0 on a side that keeps its spacing. With the view's left edge at -5, spacing
    // 0.5 and the corner at -6, `left` is 1.5 and x grows by 1.5.
    const float left = std::max(leftBottomEdge.x + spacing - bottomLeft.x, 0.0f);
    const float right = std::max(topRight.x - (rightEdge - spacing), 0.0f);
    const float top = std::max(topLeft.y - (topEdge - spacing), 0.0f);
    const float bottom = std::max(leftBottomEdge.y + spacing - bottomLeft.y, 0.0f);

    if ((left > 0.0f && right > 0.0f) || (top > 0.0f && bottom > 0.0f)) {
        node.GetWorld().GetLog().Error(TOO_BIG_ERROR);
        node.SetWorldPosition(glm::vec3{0.0f});
        return;
    }
    float x = position.x;
    if (left > 0.0f) {
        x = position.x + left;
    } else if (right > 0.0f) {
        x = position.x - right;
    }
    float y = position.y;
    // With the view's top at 10, spacing 0.5, height 2 and the rectangle's top at 11, `top` is 1.5
    // and y drops by 1 + 1.5 = 2.5.
    if (top > 0.0f) {
        y = position.y - (height / 2.0f + top);
    } else if (bottom > 0.0f) {
        y = position.y + (height / 2.0f + bottom);
    }
    node.SetWorldPosition({x, y, position.z});
}

} // namespace quillmoor
