/*
 * Holds the input lock through a 1500 ms pause and the drag popup that follows it.
 */
#include "tutorials/ingame/PlayTapDragSwitchTutorialCommandAsync.h"

#include "tutorials/ingame/TutorialSteps.h"

namespace quillmoor {

quill::Task<> PlayTapDragSwitchTutorialCommandAsync::PlayTutorial() {
    // Taken before the delay, so the player cannot shoot during the pause either.
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllInputs()};
    co_await quill::Delay(std::chrono::milliseconds{WAIT_BEFORE_DRAG_POPUP_MILLISECONDS});
    co_await OpenPopupAndWaitForClose(*_popups, std::make_shared<DragTutorialPopupData>(), *_listener);
}

} // namespace quillmoor
