/*
 * Stores a box or circle in a node's local units and tests world points against it.
 */
#include "engine/ui/PointerArea.h"

#include <cmath>

namespace quill {

void PointerArea::Configure(const Props& props) {
    _shape = props.shape;
    _size = props.size;
    _radius = props.radius;
    _offset = props.offset;
    _order = props.order;
}

void PointerArea::SetBox(glm::vec2 size, glm::vec2 offset) {
    _shape = PointerAreaShape::Box;
    _size = size;
    _offset = offset;
}

void PointerArea::SetCircle(float radius, glm::vec2 offset) {
    _shape = PointerAreaShape::Circle;
    _radius = radius;
    _offset = offset;
}

bool PointerArea::Contains(glm::vec2 worldPoint) const {
    const Node& node = GetNode();
    // Using the node's own depth keeps the point in its plane, and the inverse transform makes the
    // area follow the node's rotation and scale.
    const glm::vec2 local =
        glm::vec2{node.InverseTransformPoint({worldPoint, node.WorldPosition().z})} - _offset;
    if (_shape == PointerAreaShape::Circle) {
        return glm::dot(local, local) <= _radius * _radius;
    }
    // Edges count as hits: width 2 with offset 1 covers local x from 0 to 2.
    return std::abs(local.x) <= _size.x * 0.5f && std::abs(local.y) <= _size.y * 0.5f;
}

} // namespace quill
