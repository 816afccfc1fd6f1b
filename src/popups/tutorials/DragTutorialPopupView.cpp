/*
 * Holds back clicks on the drag tutorial while it animates: _opened turns true only after the base
 * opening task has finished.
 */
#include "popups/tutorials/DragTutorialPopupView.h"

namespace quillmoor {

quill::Task<> DragTutorialPopupView::AnimateOpen(bool immediate) {
    return OpenThenAcceptClicks(this, TutorialPopupView::AnimateOpen(immediate));
}

quill::Task<> DragTutorialPopupView::AnimateClose(bool immediate) {
    // Cleared before the closing task is even created, so clicks stop at once.
    _opened = false;
    return TutorialPopupView::AnimateClose(immediate);
}

quill::Task<> DragTutorialPopupView::OpenThenAcceptClicks(DragTutorialPopupView* self,
                                                          quill::Task<> opening) {
    co_await std::move(opening);
    self->_opened = true;
}

} // namespace quillmoor
