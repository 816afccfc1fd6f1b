#pragma once

#include "popups/tutorials/TutorialPopupViews.h"

namespace quillmoor {

/// Dragging to aim and letting go to shoot. The drag tutorial holds a lock of every input tag while
/// this popup is open, so its close button carries no lock tag; the view itself ignores clicks until
/// its opening has ended and from the start of its closing, which the locks do for other popups.
class DragTutorialPopupView final
    : public TutorialPopupView<DragTutorialPopupData, DragTutorialPopupListenerBase> {
public:
    using TutorialPopupView::TutorialPopupView;
    quillmoor::PopupType PopupType() const override { return PopupType::DragTutorialPopup; }

    quill::Task<> AnimateOpen(bool immediate) override;
    quill::Task<> AnimateClose(bool immediate) override;

protected:
    bool AcceptsClicks() const override { return _opened; }

private:
    static quill::Task<> OpenThenAcceptClicks(DragTutorialPopupView* self, quill::Task<> opening);

    bool _opened = false;
};

} // namespace quillmoor
