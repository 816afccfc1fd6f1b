/*
 * Works out a node's rectangle from its parent's and shifts the node when its anchor point moves.
 * Sizes are computed afresh through the chain of parents at each call; what is kept between calls
 * is _placedReference, the anchor point of the last placement. SetAnchoredPosition and
 * PlacePivotAt store it as they move the node, and ApplyLayout later adds just the difference.
 */
#include "engine/ui/RectTransform.h"

namespace quill {

RectTransform::RectTransform(Node& node) : Component(node) {
    if (ParentRect() != nullptr) {
        SetAnchoredPosition({0.0f, 0.0f});
    }
}

void RectTransform::Configure(const Props& props) {
    _anchorMin = props.anchorMin;
    _anchorMax = props.anchorMax;
    _pivot = props.pivot;
    _sizeDelta = props.sizeDelta;
    // Comes after the fields above because AnchorReference reads the new anchors and pivot.
    if (ParentRect() != nullptr) {
        SetAnchoredPosition(props.anchoredPosition);
    }
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return _sizeDelta;
    }
    // A parent 800 wide with anchors 0 and 1 and a delta of -20 gives 780; with equal anchors the
    // size is the delta alone.
    return parent->Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

UiRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return UiRect{-_pivot * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return glm::vec2{0.0f};
    }
    const UiRect area = parent->Rect();
    // Anchors 0 and 1 with pivot 0.25 in a parent spanning -400 to 400 give -400 + 800 * 0.25 =
    // -200.
    return area.position + area.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2{GetNode().LocalPosition()} - _placedReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    _placedReference = AnchorReference();
    const glm::vec3 local = GetNode().LocalPosition();
    GetNode().SetLocalPosition({_placedReference + position, local.z});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const auto index = static_cast<glm::length_t>(axis == RectAxis::Horizontal ? 0 : 1);
    const RectTransform* parent = ParentRect();
    const float stretched =
        parent != nullptr ? parent->Size()[index] * (_anchorMax[index] - _anchorMin[index]) : 0.0f;
    // For size 300 in a parent 800 wide with anchors 0 and 0.5, the stretch is 400 and the delta
    // becomes -100.
    _sizeDelta[index] = size - stretched;
}

void RectTransform::GetWorldCorners(std::array<glm::vec3, 4>& corners) const {
    const UiRect area = Rect();
    const glm::vec2 min = area.Min();
    const glm::vec2 max = area.Max();
    const Node& node = GetNode();
    corners[0] = node.TransformPoint({min.x, min.y, 0.0f});
    corners[1] = node.TransformPoint({min.x, max.y, 0.0f});
    corners[2] = node.TransformPoint({max.x, max.y, 0.0f});
    corners[3] = node.TransformPoint({max.x, min.y, 0.0f});
}

void RectTransform::ApplyLayout() {
    const glm::vec2 reference = AnchorReference();
    if (reference == _placedReference) {
        return;
    }
    const glm::vec3 local = GetNode().LocalPosition();
    // Position and reference shift together, so AnchoredPosition reads the same before and after.
    GetNode().SetLocalPosition({glm::vec2{local} + reference - _placedReference, local.z});
    _placedReference = reference;
}

void RectTransform::PlacePivotAt(glm::vec2 parentLocal) {
    _placedReference = AnchorReference();
    GetNode().SetLocalPosition({parentLocal, GetNode().LocalPosition().z});
}

} // namespace quill
