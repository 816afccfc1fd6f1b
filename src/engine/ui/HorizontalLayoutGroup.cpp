/*
 * Computes a row of child placements and applies them to the children's rectangles. Apply collects
 * the active children, has Arrange work out edges and sizes without touching anything, then
 * resizes and moves the children. The placements of the last pass are kept, and UpdateLayout skips
 * a child whose placement equals its kept one, while LayoutNow applies them all. Setters only
 * store values, which take effect at the next pass.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

namespace quill {

namespace {

constexpr float ALIGNMENT_FRACTIONS[3] = {0.0f, 0.5f, 1.0f};

} // namespace

void HorizontalLayoutGroup::Configure(const Props& props) {
    _spacing = props.spacing;
    _padding = props.padding;
    _alignment = props.childAlignment;
    _controlWidth = props.controlChildWidth;
    _controlHeight = props.controlChildHeight;
    _expandWidth = props.childForceExpandWidth;
    _expandHeight = props.childForceExpandHeight;
}

void HorizontalLayoutGroup::SetControlChildSize(bool width, bool height) {
    _controlWidth = width;
    _controlHeight = height;
}

void HorizontalLayoutGroup::SetChildForceExpand(bool width, bool height) {
    _expandWidth = width;
    _expandHeight = height;
}

void HorizontalLayoutGroup::UpdateLayout() {
    Apply(false);
}

void HorizontalLayoutGroup::LayoutNow() {
    Apply(true);
}

// Expects at least one child: the count less one is unsigned and would wrap at zero, and the count
// is also a divisor. Apply checks this before calling.
void HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children,
                                    std::vector<ChildPlacement>& placements) const {
    const RectTransform* own = GetNode().GetComponent<RectTransform>();
    const glm::vec2 inner =
        own->Size() - glm::vec2{_padding.left + _padding.right, _padding.top + _padding.bottom};
    // The enum runs row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across
    // and 5 / 3 = 1 gives 0.5 down.
    const auto alignment = static_cast<int>(_alignment);
    const float alongX = ALIGNMENT_FRACTIONS[alignment % 3];
    const float downY = ALIGNMENT_FRACTIONS[alignment / 3];

    float required = _spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        required += _controlWidth ? 0.0f : child->Size().x;
    }
    // Spare width is split evenly. With 300 inside, two 50-wide children and spacing 20, 120 is
    // required, so each child gets 90 extra and a share of 140.
    const float extra =
        _expandWidth ? std::max(inner.x - required, 0.0f) / static_cast<float>(children.size()) : 0.0f;
    // When the row is too wide the leftover is negative, so a centred row of 140 in 100 starts 20
    // before the padding and overflows both sides.
    float x = _padding.left + (inner.x - required - extra * static_cast<float>(children.size())) * alongX;
    for (const RectTransform* child : children) {
        const glm::vec2 size = child->Size();
        const float share = (_controlWidth ? 0.0f : size.x) + extra;
        ChildPlacement placement;
        placement.setsWidth = _controlWidth;
        placement.setsHeight = _controlHeight;
        placement.width = _controlWidth ? share : size.x;
        placement.height = _controlHeight ? (_expandHeight ? inner.y : 0.0f) : size.y;
        placement.left = x + (share - placement.width) * alongX;
        placement.top = _padding.top + (inner.y - placement.height) * downY;
        placements.push_back(placement);
        x += share + _spacing;
    }
}

void HorizontalLayoutGroup::Apply(bool force) {
    const RectTransform* own = GetNode().GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    std::vector<RectTransform*> children;
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf() && !child->IsDestroyed()) {
            if (RectTransform* rect = child->GetComponent<RectTransform>()) {
                children.push_back(rect);
            }
        }
    }
    std::vector<ChildPlacement> placements;
    if (!children.empty()) {
        Arrange(children, placements);
    }
    const UiRect area = own->Rect();
    std::vector<std::pair<NodeRef, ChildPlacement>> placed;
    // An overriding Arrange may return a different number of placements, so both lengths bound the
    // loop.
    for (std::size_t i = 0; i < children.size() && i < placements.size(); ++i) {
        RectTransform& child = *children[i];
        const ChildPlacement& placement = placements[i];
        placed.emplace_back(child.GetNode(), placement);
        const auto previous = std::find_if(_placed.begin(), _placed.end(), [&child](const auto& entry) {
            return entry.first.Get() == &child.GetNode();
        });
        if (!force && previous != _placed.end() && previous->second == placement) {
            continue; // unchanged: whatever moved the child since keeps it where it is
        }
        if (placement.setsWidth) {
            child.SetSizeWithCurrentAnchors(RectAxis::Horizontal, placement.width);
        }
        if (placement.setsHeight) {
            child.SetSizeWithCurrentAnchors(RectAxis::Vertical, placement.height);
        }
        // Read only after resizing, since the pivot's distance from the edges depends on the new
        // size.
        const glm::vec2 size = child.Size();
        const glm::vec2 pivot = child.Pivot();
        // Placements measure down from the top while y grows upwards, hence the subtraction. A
        // child 40 high with pivot 0.5 and top 10 has its pivot 30 below the upper edge.
        child.PlacePivotAt({area.position.x + placement.left + pivot.x * size.x,
                            area.Max().y - placement.top - (1.0f - pivot.y) * size.y});
    }
    // Children not in this pass drop out here, so one that is reactivated later is placed afresh.
    _placed = std::move(placed);
}

} // namespace quill
