#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace quillmoor {

/// A horizontal layout group that shares its inner width equally among its active children, so that a
/// bar of buttons closes up when one of them is hidden.
class OnlyActiveHorizontalLayoutGroup : public quill::HorizontalLayoutGroup {
public:
    explicit OnlyActiveHorizontalLayoutGroup(quill::Node& node) : HorizontalLayoutGroup(node) {}

protected:
    /// Each active child, c counting from 0, gets the width w = (W − L − R − s × (n − 1)) / n with its
    /// left edge at (w + s) × c + L, for n active children, a width W, margins L and R and spacing s.
    void Arrange(const std::vector<quill::RectTransform*>& children,
                 std::vector<quill::ChildPlacement>& placements) const override;
    /// Lays out again at once and one frame later, once the children switched on with it have sizes.
    void OnEnable() override;

private:
    static quill::Task<> LayoutNextFrame(OnlyActiveHorizontalLayoutGroup* self);
};

} // namespace quillmoor
