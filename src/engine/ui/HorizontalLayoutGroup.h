#pragma once

#include "engine/ui/RectTransform.h"

#include <boost/describe.hpp>
#include <utility>
#include <vector>

namespace quill {

/// Where a layout group puts its children, as rows and columns of nine places.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                    LowerLeft, LowerCenter, LowerRight)

/// Inner margins of a layout group, in canvas units.
struct LayoutPadding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};
BOOST_DESCRIBE_STRUCT(LayoutPadding, (), (left, right, top, bottom))

/// Where a layout group puts one child: its left and top edges measured from the group rectangle's left
/// and top edges (down is positive), its size, and whether the group sets that size.
struct ChildPlacement {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool setsWidth = false;
    bool setsHeight = false;

    bool operator==(const ChildPlacement&) const = default;
};

/// Lines up its node's active children from left to right, with spacing and padding, aligned inside
/// the rectangle. A child whose width or height it controls asks for none of its own, so it gets the
/// share that force-expanding gives it; children it does not control keep their size and, when forced
/// to expand, are aligned inside their share.
class HorizontalLayoutGroup : public Component, public ILayoutController {
public:
    struct Props {
        float spacing = 0.0f;
        LayoutPadding padding;
        ChildAlignment childAlignment = ChildAlignment::UpperLeft;
        bool controlChildWidth = false;
        bool controlChildHeight = false;
        bool childForceExpandWidth = false;
        bool childForceExpandHeight = false;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (spacing, padding, childAlignment, controlChildWidth, controlChildHeight,
                          childForceExpandWidth, childForceExpandHeight),
                         (), ())

    explicit HorizontalLayoutGroup(Node& node) : Component(node) {}
    void Configure(const Props& props);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const LayoutPadding& Padding() const { return _padding; }
    void SetPadding(const LayoutPadding& padding) { _padding = padding; }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) { _alignment = alignment; }
    void SetControlChildSize(bool width, bool height);
    void SetChildForceExpand(bool width, bool height);

    /// Moves the children whose placement changed since it last placed them.
    void UpdateLayout() override;
    /// Places every child again, wherever it was moved to since.
    void LayoutNow();

protected:
    /// Where each child goes, in child order; a derived group may rework the standard arrangement.
    virtual void Arrange(const std::vector<RectTransform*>& children,
                         std::vector<ChildPlacement>& placements) const;

private:
    void Apply(bool force);

    float _spacing = 0.0f;
    LayoutPadding _padding;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    std::vector<std::pair<NodeRef, ChildPlacement>> _placed;
};

} // namespace quill
