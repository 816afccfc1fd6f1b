/*
 * Overrides the placements computed by the base layout group with equal widths, and triggers a
 * layout on enabling and again a frame later.
 */
#include "QoServices/QoCore/ui/OnlyActiveHorizontalLayoutGroup.h"

#include "engine/tasks/Waits.h"

namespace quillmoor {

void OnlyActiveHorizontalLayoutGroup::Arrange(const std::vector<quill::RectTransform*>& children,
                                              std::vector<quill::ChildPlacement>& placements) const {
    // The base fills the placements first; the loop below then replaces just their horizontal
    // values.
    HorizontalLayoutGroup::Arrange(children, placements);
    const quill::RectTransform* own = GetNode().GetComponent<quill::RectTransform>();
    const auto count = static_cast<float>(children.size());
    const float spacing = Spacing();
    // Width 340, margins 10, spacing 10 and three children give (340 - 20 - 20) / 3 = 100, with
    // left edges at 10, 120 and 230.
    const float width = (own->Size().x - Padding().left - Padding().right - spacing * (count - 1.0f)) / count;
    for (std::size_t c = 0; c < placements.size(); ++c) {
        quill::ChildPlacement& placement = placements[c];
        placement.width = width;
        placement.setsWidth = true;
        placement.left = (width + spacing) * static_cast<float>(c) + Padding().left;
    }
}

void OnlyActiveHorizontalLayoutGroup::OnEnable() {
    LayoutNow();
    Scope().Run(LayoutNextFrame(this));
}

quill::Task<> OnlyActiveHorizontalLayoutGroup::LayoutNextFrame(OnlyActiveHorizontalLayoutGroup* self) {
    co_await quill::NextFrame();
    // The group may have been switched off during the awaited frame.
    if (self->IsActiveAndEnabled()) {
        self->LayoutNow();
    }
}

} // namespace quillmoor
