/*
 * Looks up the current level's data, then either closes a showing notice and finishes at once, or
 * opens the notice and suspends until it is gone.
 */
#include "mainscreen/entry/HandleOutOfContentCommandAsync.h"

#include "engine/tasks/Waits.h"

#include <memory>

namespace quillmoor {

quill::Task<> HandleOutOfContentCommandAsync::ExecuteAsync() {
    IPopupsService* popups = _popups.Get();
    if (_levels->GetLevelData(_progression->LevelNumber) != nullptr) {
        if (popups->IsPopupOpened(PopupType::OutOfContentPopup)) {
            (void)popups->ClosePopup(PopupType::OutOfContentPopup);
        }
        co_return;
    }
    // Popup input stays free, or the player could not close the notice awaited below; the lock is
    // held until the coroutine ends.
    const ScopedInputLock lock{*_inputLocks, _inputLocks->LockAllExcept({InputLockTag::POPUPS})};
    (void)popups->OpenPopup(std::make_shared<OutOfContentPopupData>(), *_outOfContentListener);
    co_await quill::WaitWhile([popups] { return popups->IsPopupOpened(PopupType::OutOfContentPopup); });
}

} // namespace quillmoor
