#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <boost/describe.hpp>
#include <glm/glm.hpp>

namespace quill {

enum class RectAxis { Horizontal, Vertical };

/// An axis-aligned rectangle in a node's local space: its bottom-left corner and its size.
struct UiRect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Min() const { return position; }
    glm::vec2 Max() const { return position + size; }
    glm::vec2 Center() const { return position + size * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

/// Sets the rectangles of its node's children. A canvas runs it once the node's own rectangle is placed
/// and before the children's; it moves a child only when its arrangement of that child changed.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void UpdateLayout() = 0;
};

/// Places a node's rectangle inside its parent's: anchors are fractions of the parent rectangle, the
/// pivot a fraction of its own, the anchored position and the size delta are in canvas units.
///
/// The node's transform stays the truth for position, rotation and scale, so tweens that move the node
/// keep working. The anchored position is read from the local position, relative to the anchor point
/// the layout last placed the node against; the layout moves the node only when that anchor point moves
/// (the parent's rectangle, the anchors or the pivot changed) and then by exactly that much, and a
/// layout group moves it when its arrangement changes. In between, whatever moved the node last wins.
class RectTransform : public Component {
public:
    struct Props {
        glm::vec2 anchorMin{0.5f, 0.5f};
        glm::vec2 anchorMax{0.5f, 0.5f};
        glm::vec2 pivot{0.5f, 0.5f};
        glm::vec2 anchoredPosition{0.0f, 0.0f};
        glm::vec2 sizeDelta{100.0f, 100.0f};
    };
    BOOST_DESCRIBE_CLASS(Props, (), (anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta), (), ())

    /// Puts the node at anchored position (0, 0) when its parent has a rectangle; a rectangle that stands
    /// alone stays where its node is, and its anchored position is its node's local position.
    explicit RectTransform(Node& node);
    void Configure(const Props& props);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }

    /// Where the pivot sits relative to the anchor point, in canvas units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    /// The rectangle in the node's local space, relative to the pivot.
    UiRect Rect() const;
    glm::vec2 Size() const;
    /// Sets the size along one axis, keeping the anchors, by changing the size delta.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rectangle's corners in world space, in the order bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::array<glm::vec3, 4>& corners) const;

    /// The rectangle of the parent node, or null when the parent has none (this rectangle then
    /// stands alone: its anchors are unused and its size is the size delta).
    RectTransform* ParentRect() const;

    /// Follows the anchor point when it moved since the node was last placed; a canvas calls it for
    /// every rectangle, parents first, before it draws or is hit.
    void ApplyLayout();
    /// Puts the pivot at a point of the parent's local space, as layout groups do.
    void PlacePivotAt(glm::vec2 parentLocal);

private:
    /// The point of the parent's local space that the anchored position is measured from.
    glm::vec2 AnchorReference() const;

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};
    glm::vec2 _placedReference{0.0f}; // the anchor point the node was last placed against
};

} // namespace quill
